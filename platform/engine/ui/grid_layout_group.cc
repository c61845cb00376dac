#include "platform/engine/ui/grid_layout_group.h"

#include "platform/runtime/data_value.h"

namespace Engine::UI {

RUNTIME_RECORD_CONVERSIONS(GridLayoutGroup)

}  // namespace Engine::UI
