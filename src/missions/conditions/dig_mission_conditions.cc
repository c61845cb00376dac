#include "missions/conditions/dig_mission_conditions.h"

#include "missions/story/island_mission_link.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"

namespace Game {

Engine::Transform* DigHoleMissionLogic::GetTargetHole() {
    _nearestHole = {};
    // The watch calls back at most once, from the hole's emitter; it is let go of before the
    // event is raised, so a handler may ask for the next hole at once.
    _nearestHole = MissionServices::Current().WatchNearestDiggableHole([this] {
        _nearestHole = {};
        TargetHoleDug.Raise();
    });
    return _nearestHole.Hole;
}

void BaseDigHoleMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    _total = save->CollectedHoleCount();
    _holeCollected = save->HoleCollected.Subscribe([this] { Check(); });
    Check();
}

void BaseDigHoleMissionCondition::OnDeInitialize() {
    _holeCollected.Reset();
}

// A mission that takes earlier progress and keeps none of its own shows the save's count; any
// other counts the holes dug since its baseline.
void BaseDigHoleMissionCondition::Check() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    const int holes = save->CollectedHoleCount();
    if (IgnorePreviousReachedTarget() || UseCachedState()) {
        if (holes > _total) {
            SetCurrentValue(Runtime::SafePlus(CurrentValue(), holes - _total));
        }
    } else {
        SetCurrentValue(holes);
    }
    _total = holes;
}

void DigFossilSetMissionCondition::OnInitialize() {
    DigResourceSetMissionCondition::OnInitialize();
    const IslandMissionLink* link = Link();
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (link == nullptr || !save) {
        return;
    }
    const auto receiver = link->GetInteractableComponent<LimitedResourceReceiverBase>();
    if (receiver
        && (receiver->IsFull()
            || (receiver->IsBlueprintRequired()
                && save->IsProductBlueprintPurchased(receiver->ProductId())))) {
        ForceComplete();
    }
}

RUNTIME_RECORD_CONVERSIONS(DigHoleMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DigResourceSetMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DigFossilSetMissionCondition)

void RegisterDigMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<DigHoleMissionCondition>();
    ComponentTypes::Register<DigResourceSetMissionCondition>();
    ComponentTypes::Register<DigFossilSetMissionCondition>();
}

}  // namespace Game
