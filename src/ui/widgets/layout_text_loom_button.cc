/*
 * Compiles the button's conversions and component type where LayoutGroup's header is included, as
 * the button's own header only forward-declares it.
 */
#include "ui/widgets/layout_text_loom_button.h"

#include "platform/engine/component_types.h"
#include "platform/engine/ui/layout_group.h"

namespace Loomwork::UI {

RUNTIME_RECORD_CONVERSIONS(LayoutTextLoomButton)
ENGINE_COMPONENT_TYPE(LayoutTextLoomButton)

}  // namespace Loomwork::UI
