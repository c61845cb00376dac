/*
 * Turns the notices of the pass missions manager into FarmPassStateChanged. Init subscribes to
 * three notices, and all of them end in UpdateFarmPassState, which asks the save for the active
 * season and raises the state from the answer's callback. Without a save, as before Init or after
 * Deinit, an update does nothing.
 */
#include "game/play/farm_pass_notifications_handler.h"

#include <utility>

#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"

namespace Game {

void FarmPassNotificationsHandler::Init(std::shared_ptr<GameSaveData> gameSaveData,
                                        std::shared_ptr<IPassMissionsNotices> passMissionsManager) {
    // Ends earlier subscriptions first, so a repeated Init does not go on hearing the old manager.
    Deinit();
    _gameSaveData = std::move(gameSaveData);
    _passMissionsManager = std::move(passMissionsManager);
    // The save is kept even without a manager, so a direct call to UpdateFarmPassState still
    // works.
    if (!_passMissionsManager) {
        return;
    }
    _passProgressChanged =
        _passMissionsManager->PassProgressChanged.Subscribe([this](int) { UpdateFarmPassState(); });
    _missionsWasUpdated = _passMissionsManager->MissionsWasUpdated.Subscribe(
        this, &FarmPassNotificationsHandler::OnMissionsWasUpdated);
    _missionWasCompleted = _passMissionsManager->MissionWasCompleted.Subscribe(
        [this](const std::string&) { UpdateFarmPassState(); });
}

void FarmPassNotificationsHandler::Deinit() {
    // The subscriptions end before the handler lets go of the manager whose events they listen to.
    _passProgressChanged.Reset();
    _missionsWasUpdated.Reset();
    _missionWasCompleted.Reset();
    _passMissionsManager.reset();
    _gameSaveData.reset();
}

void FarmPassNotificationsHandler::ReinitGameSave(std::shared_ptr<GameSaveData> gameSaveData) {
    // Swaps the save alone; the subscriptions to the manager stay as they are.
    _gameSaveData = std::move(gameSaveData);
}

void FarmPassNotificationsHandler::OnDestroy() {
    // Runs before the base teardown, so that no notice reaches a handler already partly taken
    // down.
    Deinit();
    Singleton::OnDestroy();
}

void FarmPassNotificationsHandler::OnMissionsWasUpdated() {
    if (_gameSaveData) {
        // Marked before the state is asked for, and whether or not a season is active or someone
        // listens.
        SaveArea<PassSeasonsArea>(_gameSaveData)->SetActiveFarmPassHasNotViewedMissions(true);
    }
    UpdateFarmPassState();
}

void FarmPassNotificationsHandler::UpdateFarmPassState() {
    if (!_gameSaveData) {
        return;
    }
    // The answer may come after this handler is gone.
    SaveArea<PassSeasonsArea>(_gameSaveData)
        ->TryGetActiveFarmPassSeason(
            [handler = Engine::Ref<FarmPassNotificationsHandler>::From(this)](
                const FarmPassSet* set, FarmPassSeason* season) {
                // The handler is tested first because the last condition goes through it. A null
                // set or season means there is no state to report.
                if (!handler || set == nullptr || season == nullptr
                    || handler->FarmPassStateChanged.Empty()) {
                    return;
                }
                handler->FarmPassStateChanged.Raise(
                    *handler, {FarmPassSeason::IsContainsUnclaimedRewards(*season, *set),
                               GameSaveServices::Current().HasInterestingPassMissions()});
            },
            false);
}

}  // namespace Game
