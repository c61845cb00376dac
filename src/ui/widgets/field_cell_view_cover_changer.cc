/*
 * Reads the sibling index in Awake alone, so the parts and the cell's place must be set before it
 * wakes; reordering the cells later leaves their sprites unchanged.
 */
#include "ui/widgets/field_cell_view_cover_changer.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

void FieldCellViewCoverChanger::Awake() {
    if (_cover) {
        _cover->SetSprite(Transform().GetSiblingIndex() % 2 == 0 ? _iconNormal : _iconAlternative);
    }
}

RUNTIME_RECORD_CONVERSIONS(FieldCellViewCoverChanger)
ENGINE_COMPONENT_TYPE(FieldCellViewCoverChanger)

}  // namespace Loomwork::UI
