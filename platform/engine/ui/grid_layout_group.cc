/*
 * Compiles the grid group's field conversions and component type in one place.
 */
#include "platform/engine/ui/grid_layout_group.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Engine::UI {

RUNTIME_RECORD_CONVERSIONS(GridLayoutGroup)
ENGINE_COMPONENT_TYPE(GridLayoutGroup)

}  // namespace Engine::UI
