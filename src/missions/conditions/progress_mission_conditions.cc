/*
 * Ties missions to records of the save and, for market orders, to an event of the stalls. Most
 * conditions follow one pattern: read the record for what is already done, subscribe, and let the
 * callback set the value again. Ascending equipment has no such reading and counts only what
 * happens while the mission runs. Without the needed save area, the save-based conditions set
 * nothing up and stay at their value.
 */
#include "missions/conditions/progress_mission_conditions.h"

#include <algorithm>

#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "resources/equipment_item.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/island_enemy_set_container.h"
#include "save/purchases_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"

namespace Game {

void AscendEquipmentMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return;
    }
    _ascended =
        save->EquipmentWasAscended.Subscribe([this](const std::shared_ptr<EquipmentItem>& item) {
            // Counts is virtual: the derived condition narrows the items here without a
            // subscription of its own.
            if (item && Counts(*item)) {
                SetCurrentValue(1);
            }
        });
}

Engine::Transform*
AscendEquipmentMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    const auto set = IslandMissionsSet::Instance();
    if (set && set->GetLink(AscendLink) != nullptr) {
        Engine::Transform* link = MissionTarget::TryGetLink(AscendLink);
        return link != nullptr ? link : defaultTarget;
    }
    return defaultTarget;
}

bool AscendEquipmentTypesMissionCondition::Counts(const EquipmentItem& item) const {
    // An empty list matches no item.
    return std::ranges::find(_types, GameSettings::Get().GetEquipmentType(item.Id()))
           != _types.end();
}

void AssignWorkerMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<TradePortArea>();
    if (!save) {
        return;
    }
    // A pointer to the save's own record, not a copy, so later reads see the current counts.
    _record = &save->GetSettlementWorkerContainer(_level);
    if (_anyType) {
        // Sums the workers of all kinds as the number to beat: counts of 2 and 3 give 5, and a
        // total of 6 completes the mission.
        _totalAnyTypes = 0;
        for (const auto& [kind, count] : _record->GetWorkers()) {
            _totalAnyTypes = Runtime::SafePlus(_totalAnyTypes, count);
        }
    } else {
        // Capped at the target: 7 workers for a target of 5 show as 5.
        SetCurrentValue(
            std::min(_record->GetSettlementWorkersCount(_collectorType), TargetValue()));
    }
    _changed = _record->SettlementWorkersCountChanged.Subscribe(
        [this](std::int32_t total) { OnCountChanged(total); });
}

void AssignWorkerMissionCondition::OnCountChanged(int total) {
    // For a single kind the event's total says too little, so the kind's own count is read again.
    if (!_anyType) {
        SetCurrentValue(
            std::min(_record->GetSettlementWorkersCount(_collectorType), TargetValue()));
    } else if (total > _totalAnyTypes) {
        SetCurrentValue(1);
    } else {
        // The number to beat follows the total down: after a drop from 5 to 4, reaching 5 is
        // enough.
        _totalAnyTypes = total;
    }
}

void CompleteCaveMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    // Named as the caves tutorial before the first Check, which reads the counter the save keeps
    // for it.
    save->SetCompleteCavesTutorial(MissionId());
    _completed = save->CaveCompleted.Subscribe([this] { Check(); });
    Check();
}

void CompleteCaveMissionCondition::Check() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    // Progress doesn't go back: at a value of 2, a saved counter of 1 changes nothing.
    SetCurrentValue(
        std::max(CurrentValue(), static_cast<int>(save->TutorialCompleteCavesCounter())));
    save->SetCaveMissionActive(false);
}

Engine::Transform* CompleteCaveMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return defaultTarget != nullptr ? defaultTarget : Nearest::Cave();
}

void CompleteLockerCaveMissionCondition::OnInitialize() {
    const auto caves = CurrentSaveArea<CavesArea>();
    const auto experience = CurrentSaveArea<ExperienceArea>();
    if (!caves) {
        return;
    }
    // Held weakly so that OnDeInitialize clears the flag on the same area that got it here, even
    // if another save is current by then, without keeping that area alive.
    _save = experience;
    IslandEnemySetContainer& record = caves->GetIslandEnemySet(_zoneId);
    _unlocked = record.ZoneUnlocked.Subscribe(
        [this](IslandEnemySetContainer& zone) { SetCurrentValue(zone.Unlocked() ? 1 : 0); });
    experience->SetCaveMissionActive(true);
    // Covers a zone unlocked before the start, for which no event need come.
    SetCurrentValue(record.Unlocked() ? 1 : 0);
}

void CompleteLockerCaveMissionCondition::OnDeInitialize() {
    _unlocked.Reset();
    if (const auto save = _save.lock()) {
        save->SetCaveMissionActive(false);
    }
    _save.reset();
}

Engine::Transform*
CompleteLockerCaveMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    if (defaultTarget != nullptr || !IslandMissionsSet::Instance()) {
        return defaultTarget;
    }
    Engine::Transform* gate = MissionServices::Current().EnemyZoneGate(_zoneId);
    // The default is null at this point, so a zone without a gate gives null.
    return gate != nullptr ? gate : defaultTarget;
}

void CompleteMarketClientOrder::OnInitialize() {
    _removed = UnlimitedStageUnlockableByResource::OnRemoveOrder().Subscribe(
        [this](UnlimitedStageUnlockableByResource& stall) {
            const auto& receiver = stall.Receiver();
            // Skips stalls without a receiver and clients not on the list.
            if (!receiver
                || std::ranges::find(_clientIds, receiver->ProductId()) == _clientIds.end()) {
                return;
            }
            SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
            if (CurrentValue() >= TargetValue()) {
                // Unsubscribed before completing, so further orders no longer reach this mission.
                _removed.Reset();
                ForceComplete();
            }
        });
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (save && !IgnorePreviousReachedTarget()) {
        for (const std::string& id : _clientIds) {
            const int purchases = save->GetMultyStageProductPurchasesCount(id);
            const int done = save->GetMultyStageProductOrderDoneCount(id);
            // Only the difference is new: 5 purchases with 3 already counted add 2. Storing 5 as
            // counted keeps a later mission from adding the same orders again.
            if (done < purchases) {
                SetCurrentValue(Runtime::SafePlus(CurrentValue(), purchases - done));
                save->SetMultyStageProductOrderDoneCount(id, purchases);
            }
        }
    }
    // Outside the save block, so a value that was already at the target completes the mission even
    // when earlier orders are ignored.
    if (CurrentValue() >= TargetValue()) {
        ForceComplete();
    }
}

RUNTIME_RECORD_CONVERSIONS(ArenaLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(AscendEquipmentMissionCondition)
RUNTIME_RECORD_CONVERSIONS(AscendEquipmentTypesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(AssignWorkerMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CompleteCaveMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CompleteLockerCaveMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CompleteMarketClientOrder)

void RegisterProgressMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    // The plain ascend condition is registered beside the one derived from it, as both are mission
    // types of their own.
    ComponentTypes::Register<ArenaLevelMissionCondition>();
    ComponentTypes::Register<AscendEquipmentMissionCondition>();
    ComponentTypes::Register<AscendEquipmentTypesMissionCondition>();
    ComponentTypes::Register<AssignWorkerMissionCondition>();
    ComponentTypes::Register<CompleteCaveMissionCondition>();
    ComponentTypes::Register<CompleteLockerCaveMissionCondition>();
    ComponentTypes::Register<CompleteMarketClientOrder>();
}

}  // namespace Game
