/*
 * Turns events of the save and of the ability attack into mission progress, and picks where the
 * camera points for each kind. Most conditions subscribe while initializing, and each report then
 * changes the current value; the trip condition instead reads a counter kept by the save. A
 * condition that finds no save area subscribes to nothing and keeps its value. Kill conditions
 * built on KillEnemiesMissionCondition share its subscription and differ only in which kills they
 * pass on to CountKill.
 */
#include "missions/conditions/event_counter_mission_conditions.h"

#include <algorithm>

#include "missions/guidance/island_gate.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/trade_port_area.h"
#include "world/location.h"

namespace Game {

void KillEnemiesMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    // Goes through the virtual OnEnemyKilled, so a derived kind filters kills by overriding it and
    // needs no subscription of its own.
    _killed = save->EnemyKilled.Subscribe(
        [this](AIEnemyType type, AIEnemyClass enemyClass) { OnEnemyKilled(type, enemyClass); });
}

void KillEnemiesMissionCondition::OnEnemyKilled(AIEnemyType, AIEnemyClass) {
    CountKill();
}

// Adds to the value already held, so restored progress carries on; the sum saturates instead of
// overflowing.
void KillEnemiesMissionCondition::CountKill() {
    SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
}

Engine::Transform* KillEnemiesMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // A raid mission returns the gate as it is, null included, and ignores the default target.
    if (_raidMission) {
        return MissionTarget::HubPortalGate(false);
    }
    Engine::Transform* cave = Nearest::Cave();
    return cave != nullptr ? cave : defaultTarget;
}

void KillArenaTypeEnemiesMissionCondition::OnEnemyKilled(AIEnemyType, AIEnemyClass) {
    const auto location = Location::Instance();
    // Compared at the time of each kill, so the same mission counts only while its level is
    // loaded. With no location the kill is not counted.
    if (location && location->LevelName() == _arenaType) {
        CountKill();
    }
}

void KillEnemyClassMissionCondition::OnEnemyKilled(AIEnemyType, AIEnemyClass enemyClass) {
    if (enemyClass == _enemyClass) {
        CountKill();
    }
}

void KillEnemyTypeMissionCondition::OnEnemyKilled(AIEnemyType type, AIEnemyClass) {
    if (type == _enemyType) {
        CountKill();
    }
}

void KillEnemyTypesMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    _killed = save->EnemyKilled.Subscribe([this](AIEnemyType type, AIEnemyClass) {
        // A type listed twice still adds one per kill, and an empty list counts none.
        if (std::ranges::find(_enemyTypes, type) != _enemyTypes.end()) {
            SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
        }
    });
}

Engine::Transform*
KillEnemyTypesMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    const auto set = IslandMissionsSet::Instance();
    // The default target is used only when the mission asks for it or the island has no mission
    // set. Past this point the result is an open cave or the player, even if a default was given.
    if (_defaultCameraTarget || !set) {
        return defaultTarget;
    }
    if (Engine::Transform* cave = NearestSelection::NearestToPlayer(
            set->Caves(), [](const IslandCaveGate& gate) { return gate.IsOpened(); })) {
        return cave;
    }
    // The selection hands out the player as const, while a camera focus is a mutable pointer.
    return const_cast<Engine::Transform*>(NearestSelection::Player());
}

void LeaveIslandMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    // Sets 1 rather than adding, so further trips leave the value at 1.
    _trip = save->TripWasMade.Subscribe([this] { SetCurrentValue(1); });
}

void MakeTripMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    // Names this mission as the one the save tracks before its trip counter is read. The counter
    // is read only here, with no subscription, so this condition does not itself pick up a later
    // change until it is initialized again.
    save->SetTutorialMakeTripID(MissionId());
    SetCurrentValue(save->TutorialCompleteTripCounter());
}

void MakeTripMissionCondition::OnDeInitialize() {
    const auto missions = CurrentSaveArea<MissionsArea>();
    const auto experience = CurrentSaveArea<ExperienceArea>();
    // The tracked id is cleared only for a completed mission. One shut down unfinished leaves it
    // in the save, so the tracking outlives the condition.
    if (missions && missions->IsMissionCompleted(MissionId())) {
        experience->SetTutorialMakeTripID("");
    }
}

void TradePortOrderMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<TradePortArea>();
    if (!save) {
        return;
    }
    _completed = save->TradePortOrderCompleted.Subscribe(
        [this] { SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1)); });
}

Engine::Transform*
TradePortOrderMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // The link is looked up on each query, so the focus follows whatever the island holds at that
    // moment; the default target serves when none is found.
    Engine::Transform* point = MissionTarget::TryGetLink(OrderPointLink);
    return point != nullptr ? point : defaultTarget;
}

Runtime::Event<AbilityAttackType>& AbilityAttackUses::AbilityAttackUsed() {
    // Built on the first call and shared by all callers, so the reporting side and the conditions
    // meet at the same event whichever comes first.
    static Runtime::Event<AbilityAttackType> used;
    return used;
}

void UseAbilityAttackMissionCondition::OnInitialize() {
    // The event does not belong to the save, so no save is needed to subscribe. The attack's type
    // is ignored: each use adds one.
    _used = AbilityAttackUses::AbilityAttackUsed().Subscribe(
        [this](AbilityAttackType) { SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1)); });
}

Engine::UI::RectTransform* UseAbilityAttackMissionCondition::GetCameraFocusUI() {
    return MissionServices::Current().GameSessionCanvas(GameSessionCanvasKind::AbilityAttackButton);
}

RUNTIME_RECORD_CONVERSIONS(KillEnemiesMissionCondition)
ENGINE_COMPONENT_TYPE(KillEnemiesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(KillArenaTypeEnemiesMissionCondition)
ENGINE_COMPONENT_TYPE(KillArenaTypeEnemiesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(KillEnemyClassMissionCondition)
ENGINE_COMPONENT_TYPE(KillEnemyClassMissionCondition)
RUNTIME_RECORD_CONVERSIONS(KillEnemyTypeMissionCondition)
ENGINE_COMPONENT_TYPE(KillEnemyTypeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(KillEnemyTypesMissionCondition)
ENGINE_COMPONENT_TYPE(KillEnemyTypesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(LeaveIslandMissionCondition)
ENGINE_COMPONENT_TYPE(LeaveIslandMissionCondition)
RUNTIME_RECORD_CONVERSIONS(MakeTripMissionCondition)
ENGINE_COMPONENT_TYPE(MakeTripMissionCondition)
RUNTIME_RECORD_CONVERSIONS(TradePortOrderMissionCondition)
ENGINE_COMPONENT_TYPE(TradePortOrderMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UseAbilityAttackMissionCondition)
ENGINE_COMPONENT_TYPE(UseAbilityAttackMissionCondition)

void RegisterEventCounterMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<KillEnemiesMissionCondition>();
    ComponentTypes::Register<KillArenaTypeEnemiesMissionCondition>();
    ComponentTypes::Register<KillEnemyClassMissionCondition>();
    ComponentTypes::Register<KillEnemyTypeMissionCondition>();
    ComponentTypes::Register<KillEnemyTypesMissionCondition>();
    ComponentTypes::Register<LeaveIslandMissionCondition>();
    ComponentTypes::Register<MakeTripMissionCondition>();
    ComponentTypes::Register<TradePortOrderMissionCondition>();
    ComponentTypes::Register<UseAbilityAttackMissionCondition>();
}

}  // namespace Game
