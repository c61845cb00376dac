/*
 * Counts grown trees and farm iterations by watching the island through MissionServices. Starting
 * a condition stores a watch whose callback adds one to the count, and the header's OnDeInitialize
 * drops that watch to end the reports. The camera queries keep no state: they ask for the nearest
 * plot or farm at each call and fall back to the caller's target.
 */
#include "missions/conditions/farm_mission_conditions.h"

#include "missions/guidance/nearest_selection.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"

namespace Game {

void GrowTreeEmitterMissionCondition::OnPreInitialize() {
    // Asked before the watch exists. Completing by force fills the count to its target: a mission
    // for 3 trees shows 3 with none planted.
    if (!MissionServices::Current().HasGrowPlotWaitingForSeed(TrackedEmitterResourceType)) {
        ForceComplete();
    }
}

void GrowTreeEmitterMissionCondition::OnInitialize() {
    // The callback holds a bare this, so the watch must be dropped before the condition goes away.
    _watch = MissionServices::Current().WatchGrowPlotsPlanted(TrackedEmitterResourceType, [this] {
        // Looks at the count as it stood before this report, since the one is added last.
        if (WasPerformed()) {
            HideHintArrow();
        } else {
            UpdateHintArrow();
        }
        // A saturating add, so a count at the top of its range stays there and does not wrap.
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
    });
}

Engine::Transform*
GrowTreeEmitterMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    const Engine::Transform* player = NearestSelection::Player();
    // The distance needs a starting point, so without a player no plot is looked up and the
    // default is used.
    Engine::Transform* plot = player != nullptr
                                  ? MissionServices::Current().NearestGrowPlotWaitingForSeed(
                                      TrackedEmitterResourceType, player->Position())
                                  : nullptr;
    return plot != nullptr ? plot : defaultTarget;
}

void StartResourceProcessingFarmIterationMissionCondition::OnInitialize() {
    _watch = MissionServices::Current().WatchProcessingFarmIterations(
        _type, [this] { SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1)); });
}

Engine::Transform* StartResourceProcessingFarmIterationMissionCondition::GetCameraFocus(
    Engine::Transform* defaultTarget) {
    // Takes no position, so this kind finds its farm even when there is no player.
    Engine::Transform* farm = MissionServices::Current().NearestProcessingFarm(_type);
    return farm != nullptr ? farm : defaultTarget;
}

RUNTIME_RECORD_CONVERSIONS(GrowTreeEmitterMissionCondition)
RUNTIME_RECORD_CONVERSIONS(StartResourceProcessingFarmIterationMissionCondition)

void RegisterFarmMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<GrowTreeEmitterMissionCondition>();
}

// Kept apart from the tree kind's registration, so a caller can register either one alone.
void RegisterFarmIterationMissionConditionComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<StartResourceProcessingFarmIterationMissionCondition>();
}

}  // namespace Game
