#include "world/travel/travel_component_types.h"

#include "platform/engine/component_types.h"
#include "world/travel/common_gate.h"
#include "world/travel/level_reload_trigger.h"

namespace Game {

void RegisterTravelComponentTypes() {
    Engine::ComponentTypes::Register<LevelReloadTrigger>();
    Engine::ComponentTypes::Register<CommonGate>();
    Engine::ComponentTypes::Register<CommonEventGate>();
    Engine::ComponentTypes::Register<PrincessCaveCompleteGate>();
}

}  // namespace Game
