/*
 * Keeps one timer on the end of the race's current state and moves the race on when it runs out.
 * Status updates from the manager set the timer; the end of a season or pause starts a
 * synchronizing wait, and the end of that wait loads the race's data anew. The end of a season the
 * player could compete in also starts a routine that waits for a suitable moment and queues the
 * end action. The state itself lives in the manager's cache, which may be null and is fetched
 * again by each handler.
 */
#include "regatta/regatta_state_helper.h"

#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "game/clock/time_manager.h"
#include "game/play/game_session.h"
#include "platform/engine/routine.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_end_action.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_screen.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/location.h"

namespace Game::Regatta {

RegattaStateHelper::RegattaStateHelper(RegattaManager& manager)
    : _manager(manager)
    , _timer(std::make_unique<Loomwork::Timer::TweenTimerController>()) {
    _statusUpdated =
        manager.RegattaStatusUpdated.Subscribe(this, &RegattaStateHelper::OnStatusUpdated);
    _ended = _timer->Ended().Subscribe(this, &RegattaStateHelper::OnStateTimerEnded);
}

// The manager must still be alive here, as the popup routine runs on it and has to be stopped
// through it. The subscriptions go before the timer stops, so that stopping it cannot call back
// into a helper half destroyed.
RegattaStateHelper::~RegattaStateHelper() {
    _manager.StopRoutine(_popupRoutine);
    _statusUpdated = {};
    _ended = {};
    _timer->Stop(true);
    _timer->Dispose();
}

bool RegattaStateHelper::IsTimerRunning() const {
    return _timer->IsRunning();
}

void RegattaStateHelper::OnStatusUpdated(const std::optional<RegattaStatus>& status) {
    RegattaCache* cache = _manager.Cache();
    if (!cache || !cache->CanUpdateRegattaStatus()) {
        return;
    }
    if (status && cache->IsLateSeasonTick(*status)) {
        // The server has not moved on from the season that ended: wait once more, then ask again.
        cache->StartSynchronizingState(GameSettings::Get().Regatta().InterseasonSyncDelay());
        RestartStateEndTimer(cache->StateEndTime);
        return;
    }
    // A repeated status for the season already being timed leaves the timer alone; a new season,
    // or a timer that is not running, starts it again.
    if (!cache->IsTheSameSeason(status) || !_timer->IsRunning()) {
        RestartStateEndTimer(cache->StateEndTime);
    }
}

void RegattaStateHelper::RestartStateEndTimer(Runtime::DateTime stateEndTime) {
    if (const RegattaCache* cache = _manager.Cache()) {
        Runtime::Console::Log(Runtime::Format("Restarting timer for {0}: {1}",
                                              Runtime::EnumName(cache->RunningState),
                                              RegattaTimeText(stateEndTime)));
    }
    _timer->Stop(true);
    // The time left is worked out from the clock whenever the timer asks: with an end at 12:00:00,
    // asking at 11:59:30 gives 30 seconds. The end time is captured by value, so a later change in
    // the cache takes effect only through another restart.
    _timer->Start([stateEndTime] { return stateEndTime - TimeManager::UTCNow(); },
                  Runtime::TimeSpan(), false);
}

void RegattaStateHelper::OnStateTimerEnded() {
    RegattaCache* cache = _manager.Cache();
    if (!cache) {
        return;
    }
    Runtime::Console::Log(
        Runtime::Format("State timer ended: {0}", Runtime::EnumName(cache->RunningState)));
    // Comes before the switch, so that it cannot cancel the load which the Synchronizing case
    // starts.
    _manager.CancellAllOperations();
    switch (cache->RunningState) {
    case RegattaRunningState::ActiveSeason:
        RegattaManager::CloseAllRegattaScreens();
        // Read while the cache still describes the season that ended, before the case below moves
        // it to synchronizing.
        if (cache->Status && cache->Status->Value.CanUserCompete) {
            ShowEndPopup(cache->SeasonID);
        }
        [[fallthrough]];
    case RegattaRunningState::MidSeasonPause:
        // A season or a pause ended: the race waits before it asks for the next state.
        cache->StartSynchronizingState(GameSettings::Get().Regatta().InterseasonSyncDelay());
        RestartStateEndTimer(cache->StateEndTime);
        break;
    case RegattaRunningState::Synchronizing:
        cache->EnsureSynchronizingStateEnded();
        _manager.LoadRegattaData(true);
        break;
    }
    _manager.TriggerRegattaAvailabilityUpdated();
}

// The other way to the end popup, beside the timer. If the timer has already presented season A, a
// call with A returns here even after the popup's routine has finished, and no screens are closed.
void RegattaStateHelper::ExecuteRegattaEndSeasonLogic(bool wasUserCompeting,
                                                      Runtime::Guid endedSeasonId) {
    const RegattaCache* cache = _manager.Cache();
    if (!wasUserCompeting || !cache || IsEndPopupPending()
        || cache->LastEndedSeasonID == cache->LastActiveSeasonID
        || cache->LastEndedSeasonID == endedSeasonId || _presentedSeasonId == endedSeasonId) {
        return;
    }
    RegattaManager::CloseAllRegattaScreens();
    ShowEndPopup(endedSeasonId);
}

bool RegattaStateHelper::CanOpenFinishScreen() {
    if (Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>()) {
        return false;
    }
    const Engine::Ref<Location> location = Location::Instance();
    return location && (location->IsIsland() || location->IsDistantIsland());
}

// One popup at a time: a second end while one waits changes nothing.
void RegattaStateHelper::ShowEndPopup(Runtime::Guid seasonId) {
    if (IsEndPopupPending()) {
        return;
    }
    _presentedSeasonId = seasonId;
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    const std::shared_ptr<Clans::Clan> clan = clans ? clans->GetClan() : nullptr;
    // Stays -1 without a clan, without a cached leaderboard, or when no record belongs to the
    // clan. Name and rank are taken now, since the routine may wait long and the cache can change
    // by then.
    int rank = -1;
    const RegattaCache* cache = _manager.Cache();
    if (clan && cache && cache->LeaderboardRecords) {
        for (const auto& record : cache->LeaderboardRecords->Value.RecordsTyped()) {
            if (record && record->OwnerId() == clan->Id()) {
                rank = record->RankNum();
                break;
            }
        }
    }
    _popupRoutine = _manager.StartRoutine(
        EndPopup(clan ? std::optional<std::string>(clan->Name()) : std::nullopt, rank, seasonId));
}

// The parameters are taken by value because the routine outlives the call that starts it. The test
// comes before the first wait, so the action is queued without delay when the player is already on
// an island with no race screen open.
Engine::Routine RegattaStateHelper::EndPopup(std::optional<std::string> clanName, int rank,
                                             Runtime::Guid seasonId) {
    while (!CanOpenFinishScreen()) {
        co_yield Engine::WaitForSeconds{EndPopupCheckSeconds};
    }
    if (const Engine::Ref<GameSession> session = GameSession::Instance()) {
        session->AddAction(std::make_shared<RegattaEndAction>(std::move(clanName), rank, seasonId));
    }
}

}  // namespace Game::Regatta
