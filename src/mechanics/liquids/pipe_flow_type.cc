/*
 * Lists the flow kinds' member names for the runtime's enum traits.
 */
#include "mechanics/liquids/pipe_flow_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(PipeFlowType, Water, DirtyWater, Oil, Lava)

}  // namespace Game
