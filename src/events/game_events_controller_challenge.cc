// The events controller's side of the leaderboard challenge: what the challenge reads of the
// running event and the two waits it runs on the game manager.

#include "events/game_event_screens.h"
#include "events/game_events_controller.h"
#include "extensions/scene/network_utils.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "missions/story/mission_services.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "settings/game_event_settings.h"

namespace Game {

// Gives null without a game manager, and also when the manager's controller is of another type, so
// callers must check the result.
std::shared_ptr<GameEventsController> GameEventsController::Current() {
    const auto manager = GameManager::Instance();
    return manager
               ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
               : nullptr;
}

// Both waits use _challenge when they resume, so they are stopped before it is released.
void GameEventsController::TryReleaseChallengeMissions() {
    StopRoutine(_challengeCardWait);
    StopRoutine(_challengeTimers);
    _challenge->Release();
}

// Uses the last event's id, not the active one's, so the challenge can still find its event when
// none is active. The save is checked before Data() is read; without a save the id is empty.
std::string GameEventsController::ChallengeEventId() const {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return save != nullptr ? Data().LastEventId() : std::string();
}

const GameEventSettings* GameEventsController::ChallengeEventSettings() const {
    return GetGameEventSettings(ChallengeEventId());
}

std::shared_ptr<GameEvent> GameEventsController::ChallengeEventRecord() const {
    // Also asked while the controller goes, when the save may be gone already.
    const std::string eventId = ChallengeEventId();
    // An empty id means there is no save or no last event, and the lookup is skipped.
    return eventId.empty() ? nullptr : GetEventData(eventId);
}

bool GameEventsController::IsChallengePremiumPurchased() const {
    return IsActiveEventPremiumPurchased();
}

bool GameEventsController::IsChallengeMegaPremiumPurchased() const {
    return IsActiveEventMegaPremiumPurchased();
}

ResourceType GameEventsController::ChallengeRandomResource(const DailyMission& mission) const {
    return _missions->GetRandomResource(mission);
}

Runtime::DateTime GameEventsController::ChallengeNow() const {
    return TimeManager::UTCNow();
}

bool GameEventsController::IsChallengeReachable() const {
    return Loomwork::NetworkUtils::IsInternetReachable();
}

void GameEventsController::ChallengeNotificationsChanged() {
    EventNotificationsStateChanged.Raise(*this);
}

// A new call replaces a pending wait. If false is followed by true before the cards are there,
// only the true call adds a card.
void GameEventsController::WaitForChallengeTaskCards(bool start) {
    StopRoutine(_challengeCardWait);
    StartRoutine(_challengeCardWait, WaitChallengeTaskCards(start));
}

Engine::Routine GameEventsController::WaitChallengeTaskCards(bool start) {
    co_yield Engine::WaitUntil{[] {
        return MissionServices::Current().HasTaskCards();
    }};
    // Cleared before the card is added, so that a wait begun from within AddTaskCard would not
    // have its handle wiped afterwards.
    _challengeCardWait = {};
    _challenge->AddTaskCard(start);
}

// Unlike the card wait, a second call leaves the running loop alone, so the timers are not checked
// twice a second.
void GameEventsController::RunChallengeTimers() {
    if (_challengeTimers == Engine::RoutineHandle()) {
        StartRoutine(_challengeTimers, ChallengeTimers());
    }
}

Engine::Routine GameEventsController::ChallengeTimers() {
    // Asked again after each check, so a timer added meanwhile keeps the loop going, and with no
    // timers it ends without waiting.
    while (_challenge->HasTimers()) {
        co_yield Engine::WaitForSecondsRealtime{1};
        _challenge->CheckTimers();
    }
    // RunChallengeTimers takes an empty handle to mean no loop is running; without this reset the
    // timers could not be started again.
    _challengeTimers = {};
}

bool GameEventsController::OpenChallengeEventScreen(std::function<void()> closed) {
    return OpenEventScreen(false, false, false, std::nullopt, "", {}, std::move(closed));
}

bool GameEventsController::IsChallengeLeaderboardScreenOpen() const {
    // A challenge event's main screen is its leaderboard screen.
    return GameEventScreens::Current().IsMainScreenOpen();
}

bool GameEventsController::CheckChallengeConnection() {
    return CheckInternetConnection();
}

// Not a silent query: each failed call shows the alert. Use IsChallengeReachable to ask about the
// network alone.
bool GameEventsController::CheckInternetConnection() {
    GameSaveServices& services = GameSaveServices::Current();
    // Being online is not enough; a player without a services account gets the same alert and
    // false.
    if (IsChallengeReachable() && services.HasServicesAccount()) {
        return true;
    }
    services.ShowAlert("not_internet_connection_key", 0.8f);
    return false;
}

}  // namespace Game
