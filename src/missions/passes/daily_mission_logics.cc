/*
 * Turns game signals into progress reports for repeatable missions. Subscribe attaches a handler
 * to an event of the current save, the upgrade controller, a mine pass container or a static
 * event; the handler filters what it hears and ends by calling InvokeProgressChanged. The kinds
 * over the player's storage share one Subscribe and differ in OnResourceUpdated. If the source is
 * absent when Subscribe runs, the kind stays silent instead of failing. Handlers capture this, so
 * their subscriptions live in members that Unsubscribe drops.
 */
#include "missions/passes/daily_mission_logics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "buildings/upgrade_controller.h"
#include "host/framework/loom_game_save_data.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {
namespace {

const std::string kPlayerStorage(PlayerStorage::kPlayerStorageId);

// An empty wanted placement accepts every placement; otherwise the match is exact.
bool PlacementMatches(const std::string& wanted, const std::string& placement) {
    return wanted.empty() || wanted == placement;
}

}  // namespace

bool ResourceDailyMissionLogic::IsResourceMatch(ResourceType type) const {
    return _resources.empty() || std::ranges::find(_resources, type) != _resources.end();
}

// Assigning the result replaces the subscriptions of an earlier call, so subscribing twice does
// not add up handlers in the list.
void PlayerStorageDailyMissionLogic::Subscribe() {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        _updates = save->SubscribeResourceUpdates(
            kPlayerStorage, this, &PlayerStorageDailyMissionLogic::OnResourceUpdated);
    }
}

void PlayerResourceDailyMissionLogic::OnResourceUpdated(ResourceType type, int count, int previous,
                                                        const std::string& placement) {
    // The ignored placements are refused even when _placement names one of them.
    if (!IsResourceMatch(type) || !PlacementMatches(_placement, placement)
        || CollectResourceMissionCondition::IsIgnoredPlacement(placement)) {
        return;
    }
    // The subtraction is turned so that the wanted direction is positive. For a stock going from
    // 10 to 7, spend detection gets 3 and reports it, while collecting gets -3 and reports
    // nothing.
    const int change = _isSpendDetection ? previous - count : count - previous;
    if (change >= 1) {
        InvokeProgressChanged(change, ProgressType::Diff);
    }
}

void SellResourceDailyMissionLogic::OnResourceUpdated(ResourceType type, int count, int previous,
                                                      const std::string& placement) {
    // Only a fall counts: a stock going from 20 to 15 at this placement reports 5.
    if (IsResourceMatch(type) && placement == "shop_screen_convert" && previous - count >= 1) {
        InvokeProgressChanged(previous - count, ProgressType::Diff);
    }
}

// An empty list matches every resource in IsResourceMatch but names none to read or take, so the
// initial progress is then 0 and Complete does nothing.
std::optional<ResourceType> ConsumeResourceDailyMissionLogic::TargetResource() const {
    if (_resources.empty()) {
        return std::nullopt;
    }
    return _resources.front();
}

// Stock the player already holds counts from the start: with 30 in storage the progress begins at
// 30.
int ConsumeResourceDailyMissionLogic::GetInitialProgress() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const std::optional<ResourceType> target = TargetResource();
    return save && target ? save->GetResource(kPlayerStorage, *target) : 0;
}

void ConsumeResourceDailyMissionLogic::Complete(int target) {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const std::optional<ResourceType> resource = TargetResource();
    if (!save || !resource) {
        return;
    }
    // Never takes more than is there: a target of 50 with 30 in stock takes 30. A target of zero
    // or below takes nothing, because of the check that follows.
    const int taken = std::min(target, save->GetResource(kPlayerStorage, *resource));
    if (taken > 0) {
        save->RemoveResource(kPlayerStorage, *resource, taken, "consume_resource_mission");
    }
}

void ConsumeResourceDailyMissionLogic::OnResourceUpdated(ResourceType type, int count, int,
                                                         const std::string& placement) {
    if (IsResourceMatch(type) && PlacementMatches(_placement, placement)) {
        // The count is the whole stock, so it goes out as Value; sent as Diff it would be added
        // again on each update. Falls are reported as well, so the value can go down.
        InvokeProgressChanged(count, ProgressType::Value);
    }
}

void ExchangeShellsDailyMissionLogic::OnResourceUpdated(ResourceType type, int count, int previous,
                                                        const std::string& placement) {
    // The size of the rise is not used: going from 5 to 105 reports 1.
    if (type == ResourceType::Gold && placement == "gems_exchange_shell_screen"
        && count > previous) {
        InvokeProgressChanged(1, ProgressType::Diff);
    }
}

void CurrencyDailyMissionLogic::Subscribe() {
    const auto save = CurrentSave();
    if (!save) {
        return;
    }
    _changed = SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
        [this](int type, int, int diff, const std::string& placement) {
            if (type != _currency || !PlacementMatches(_placement, placement)) {
                return;
            }
            // Only the income direction is ever built.
            if (_isIncome && diff > 0) {
                InvokeProgressChanged(diff, ProgressType::Diff);
            }
        });
}

void ApplyUpgradeDailyMissionLogic::Subscribe() {
    // Drops what an earlier call attached, since the controller instance fetched next may be a
    // different one or none.
    Unsubscribe();
    _controller = UpgradeController::Instance();
    if (!_controller) {
        return;
    }
    _applied = _controller->UpgradeApplied.Subscribe([this](UpgradeType type, const std::string&) {
        // Upgrade() is read at each event, so a type set by BindUpgrade after subscribing applies
        // from the next event on.
        if (type == Upgrade()) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

void ApplyUpgradeDailyMissionLogic::Unsubscribe() {
    // The subscription is released while the reference to its controller is still held.
    _applied.Reset();
    _controller = nullptr;
}

void BuyAnimalsDailyMissionLogic::Subscribe() {
    const auto save = CurrentSaveArea<ProductionArea>();
    if (!save) {
        return;
    }
    _updated = save->AnimalCountUpdated.Subscribe([this](const std::string& farmId, std::int32_t) {
        const GameSettings::FarmDescriptor* farm = GameSettings::Get().GetFarmDescriptor(farmId);
        // A farm id without a descriptor is skipped. Unlike the resource kinds, an empty animal
        // list matches nothing, so BindAnimals must have supplied the kinds before anything is
        // counted.
        if (farm != nullptr && std::ranges::find(_animals, farm->Type()) != _animals.end()) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

void CompleteMissionDailyMissionLogic::Subscribe() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    _completed = save->MissionCompleted.Subscribe([this](const std::string&) {
        if (_locationName.empty()) {
            InvokeProgressChanged(1, ProgressType::Diff);
            return;
        }
        // The level is looked up when the mission completes, not when subscribing, so the same
        // subscription follows the player from level to level. With no location loaded, a named
        // kind counts nothing.
        const auto location = Location::Instance();
        if (location && location->LevelName() == _locationName) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

void TravelToIslandDailyMissionLogic::Subscribe() {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    if (!save) {
        return;
    }
    _traveled = save->TraveledToTheIsland.Subscribe([this](const std::string& islandName) {
        if (_islandName.empty() || _islandName == islandName) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

void KillEnemyDailyMissionLogic::Subscribe() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    _killed = save->EnemyKilled.Subscribe([this](AIEnemyType type, AIEnemyClass) {
        if (_enemyType == AIEnemyType::Any || _enemyType == type) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

// The container is looked up only here. If it is not found, the error is logged and the pointer
// stays null, so later Subscribe calls attach nothing. lastTrackedProgress is the number of levels
// already told.
MinePassLevelDailyMissionLogic::MinePassLevelDailyMissionLogic(std::string minePassId,
                                                               int lastTrackedProgress)
    : _minePassId(std::move(minePassId))
    , _lastTrackedProgress(lastTrackedProgress) {
    if (const auto save = CurrentSaveArea<LiveFeaturesArea>()) {
        _minePassContainer = save->GetMinePassContainer(_minePassId);
    }
    if (!_minePassContainer) {
        Runtime::Console::LogError("Mine pass container with id " + _minePassId + " not found");
    }
}

void MinePassLevelDailyMissionLogic::Subscribe() {
    if (_minePassContainer) {
        _levelChanged = _minePassContainer->OnLevelChanged.Subscribe(
            [this](const MinePassLevelChangedArgs& args) { OnLevelChanged(args); });
    }
}

void MinePassLevelDailyMissionLogic::OnLevelChanged(const MinePassLevelChangedArgs& args) {
    if (args.MinePassId != _minePassId) {
        return;
    }
    // In 64 bits: a hostile level or progress must not wrap.
    const std::int64_t reached = static_cast<std::int64_t>(args.Level) - 1;
    // Being on level N means N - 1 levels are passed. With 2 already told, level 6 gives reached
    // 5, so 3 are reported and the mark becomes 5; hearing level 6 again gives 0, which is still
    // sent as a Diff of 0. The upper bound keeps the cast to int below in range.
    const std::int64_t passed = std::clamp<std::int64_t>(reached - _lastTrackedProgress, 0,
                                                         std::numeric_limits<int>::max());
    const int told = static_cast<int>(passed);
    // The mark moves before the report because the holder may drop this logic while hearing it, so
    // no member should be touched afterwards.
    _lastTrackedProgress = static_cast<int>(reached);
    InvokeProgressChanged(told, ProgressType::Diff);
}

// The event's arguments are accepted only to fit its signature; each raise counts 1 whatever it
// carries.
template <class... Args>
void SaveEventCounterDailyMissionLogic<Args...>::Subscribe() {
    const auto save = CurrentSave();
    if (!save) {
        return;
    }
    _raised = _eventOf(*save).Subscribe(
        [this](Args...) { this->InvokeProgressChanged(1, ProgressType::Diff); });
}

// Subscribe is defined in this source file and not in the header, so each argument list used
// elsewhere needs its own instantiation here, or the program fails to link.
template class SaveEventCounterDailyMissionLogic<>;
template class SaveEventCounterDailyMissionLogic<bool>;
template class SaveEventCounterDailyMissionLogic<ResourceType>;
template class SaveEventCounterDailyMissionLogic<const std::string&>;

// Needs no save: the event comes from a plain function, asked again at each Subscribe.
void StaticEventCounterDailyMissionLogic::Subscribe() {
    _raised = _eventOf().Subscribe([this] { InvokeProgressChanged(1, ProgressType::Diff); });
}

}  // namespace Game
