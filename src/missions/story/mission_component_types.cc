#include "missions/story/mission_component_types.h"

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterMissionComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Mission>();
    ComponentTypes::Register<CollectResourceMissionCondition>();
    ComponentTypes::Register<IslandMissionLink>();
    ComponentTypes::Register<IslandMissionsSet>();
    ComponentTypes::Register<MissionsManager>();
}

}  // namespace Game
