/*
 * Drives timed game events by server time: which one starts, runs, turns its day and ends.
 * UpdateEvents asks for the server time and passes it to ServerTimeStep, whose Step sorts the
 * events into finished, running, startable and upcoming, completes or starts one, and plans the
 * next step with DelayedUpdate. Looks and props download beside this as tasks that report back;
 * loaded looks trigger another step, since an event that needs looks neither starts nor ends
 * without them. Start and end screens take turns in the session's action queue. Event records live
 * in the save, while content states, timers and the ids waiting to start or complete live in the
 * controller.
 */
#include "events/game_events_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "content/service/addressable_service.h"
#include "events/event_resource_conversion.h"
#include "events/game_event_full_screen_vfx.h"
#include "events/game_event_view_content.h"
#include "events/game_events_view_library.h"
#include "extensions/scene/network_utils.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/location_product_data.h"
#include "save/missions_area.h"
#include "save/pass_seasons_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/travel_type.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/wild_island_settings.h"
#include "store/rewards/products.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

// The placement of the resources taken away when an event ends.
constexpr const char* kEventEndedPlacement = "event_ended";

bool IsReachable() {
    return Loomwork::NetworkUtils::IsInternetReachable();
}

// The result is signed: a moment already past gives a negative number, which the scheduling code
// in Step filters out by testing for values above zero.
double SecondsBetween(Runtime::DateTime from, Runtime::DateTime to) {
    return (to - from).TotalSeconds();
}

// Waits `seconds` of real time, then updates the controller when it still exists. A cancelled
// wait ends the task; nobody observes it.
Runtime::Task<> DelayedUpdate(std::weak_ptr<GameEventsController> controller, double seconds,
                              Runtime::CancellationToken token) {
    // Half of the largest TimeSpan leaves room for rounding, so FromSeconds cannot overflow even
    // for an enormous wait. The next statement cuts the wait to whole milliseconds: 12.3456
    // seconds becomes 12345 milliseconds, which is 12.345 seconds.
    const double capped = std::min(seconds, Runtime::TimeSpan::MaxValue().TotalSeconds() / 2);
    co_await Runtime::Delay(Runtime::TimeSpan::FromSeconds(std::floor(capped * 1000) / 1000),
                            token);
    // The controller is held weakly during the wait, so a pending timer does not keep it alive.
    // The token is tested again because a newer step may have cancelled this timer just as the
    // delay ran out.
    if (auto alive = controller.lock(); alive && !token.IsCancellationRequested()) {
        alive->UpdateEvents();
    }
}

}  // namespace

// Shows its event screen in turn with the session's other actions, once every open screen (each
// a scene of its own beside the game's two) has unloaded. The overlays that stay over the game
// while it plays (the markers of full storages) are not waited for: the event would wait as
// long as a storage stays full.
class GameEventSessionAction final : public GameSessionAction {
public:
    using Work = std::function<void(std::function<void()> done)>;

    // The owner is the behaviour that runs the waiting routine; the work receives a callback that
    // it must call once, when its screen is finished, to complete the action.
    GameEventSessionAction(Work work, GameSessionActionType type,
                           Engine::Ref<Engine::Behaviour> owner)
        : GameSessionAction(type)
        , _work(std::move(work))
        , _owner(std::move(owner)) {}

    void Execute() override {
        // Without an owner nothing can run the routine, so the action completes at once instead of
        // holding its turn for good.
        if (!_owner) {
            SetCompleted();
            return;
        }
        _owner->StartRoutine(Run(shared_from_this()));
    }

private:
    // The routine is static and takes the action as a shared pointer, so the routine itself keeps
    // the action alive while it waits, even if the queue lets go of it.
    static Engine::Routine Run(std::shared_ptr<GameSessionAction> self) {
        co_yield Engine::WaitWhile{[] {
            return Loomwork::UI::UIScreenLayout::ScenesBesideOverlays() > 2;
        }};
        auto& action = static_cast<GameEventSessionAction&>(*self);
        // The callback holds the action as well, which therefore lives until the screen reports
        // that it is done, long after this routine has ended.
        action._work([self] { self->SetCompleted(); });
    }

    Work _work;
    Engine::Ref<Engine::Behaviour> _owner;
};

// Building is split in two because Initialize calls UpdateEvents, which uses weak_from_this. That
// yields an empty pointer until a shared pointer owns the object, so this work cannot move into
// the constructor.
std::shared_ptr<GameEventsController>
GameEventsController::Create(GameManager& gameManager, MissionsManager* missionsManager) {
    std::shared_ptr<GameEventsController> controller(
        new GameEventsController(gameManager, missionsManager));
    controller->Initialize();
    return controller;
}

// The game manager is kept weakly and looked up again through Manager for each use. The missions
// manager is a plain pointer that the controller does not own and drops in Dispose.
GameEventsController::GameEventsController(GameManager& gameManager,
                                           MissionsManager* missionsManager)
    : _gameManager(Engine::Ref<GameManager>::From(&gameManager).Shared())
    , _missionsManager(missionsManager) {}

// Gives an empty reference once the game manager is gone, so callers have to test the result
// before using it.
Engine::Ref<GameManager> GameEventsController::Manager() const {
    return Engine::Ref<GameManager>(_gameManager.lock());
}

GameEventsController::~GameEventsController() {
    Dispose();
}

void GameEventsController::Initialize() {
    SubscribeStorage();
    _unlimitedOrders->Initialize();
    // This subscription closes the loop of a download: the step that asked for the looks could not
    // start or complete the event, and the step run here after loading can.
    _uiContentDownloaded =
        EventUiContentAsyncDownloaded.Subscribe([this](const std::string&) { UpdateEvents(); });
    if (_missionsManager != nullptr) {
        _missionCompleted =
            _missionsManager->MissionCompleted.Subscribe([this](Mission&) { UpdateEvents(); });
    }
    if (const Engine::Ref<GameManager> manager = Manager()) {
        _levelLoaded = manager->OnLevelLoaded.Subscribe([this] { OnLevelLoaded(); });
    }
    // Both notifications are armed again for each event that already has a record whenever a
    // controller is set up.
    for (const GameEventSettings* settings : GetEvents()) {
        if (auto record = Data().GetGameEvent(settings->Id())) {
            record->IsProductNotificationAvailable = true;
            record->IsOfferNotificationAvailable = true;
            EventNotificationsStateChanged.Raise(*this);
        }
    }
    // The mine pass's premium rewards wait for a running level and for the premium.
    TryGiveMinePremiumRewards();
    _minePremiumOnUpdate = EventsUpdated.Subscribe([this] { TryGiveMinePremiumRewards(); });
    _minePremiumOnPurchase = PremiumPurchased.Subscribe([this] { TryGiveMinePremiumRewards(); });
    UpdateEvents();
    // The first step may come before a session is running, in which case completing and starting
    // are both refused. This watch tries them again as soon as the session runs.
    StartRoutine(_waitSessionReady, WaitSessionReady());
}

// Runs once however often it is called: by hand first and then again from the destructor, for
// example.
void GameEventsController::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before anything is torn down, so that a call to UpdateEvents or a late download result
    // arriving during the teardown returns early.
    _disposed = true;
    // The network watches run on the manager, which may outlive the controller: they stop here
    // with the session watch, so that none resumes into a controller that is gone.
    StopRoutine(_waitSessionReady);
    StopRoutine(_waitForInternet);
    StopRoutine(_waitInternetDisabled);
    StopRoutine(_eventEndingWait);
    StopRoutine(_finishActivityWait);
    StopRoutine(_challengeCardWait);
    StopRoutine(_challengeTimers);
    _challenge->Release();
    _unlimitedOrders->Release(true);
    _levelLoaded.Reset();
    _missionCompleted.Reset();
    _missionsManager = nullptr;
    _uiContentDownloaded.Reset();
    _minePremiumOnUpdate.Reset();
    _minePremiumOnPurchase.Reset();
    _storageUpdates.clear();
    _missions->Reset();
    if (_updateEventsCts) {
        // Cancelled before the source is dropped, because a DelayedUpdate already past its wait
        // still looks at the token before it touches the controller.
        _updateEventsCts->Cancel();
        _updateEventsCts.reset();
    }
    _updateEventsTask.reset();
    _nextUpdateDelay.reset();
}

const GameEventsSettings& GameEventsController::Settings() const {
    return GameSettings::Get().GameEventsSettings();
}

// Throws when no save is loaded instead of returning null, so callers use the reference without a
// test but must not run before a save exists.
GameEventsData& GameEventsController::Data() const {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save == nullptr) {
        throw std::logic_error("GameEventsController: no player save");
    }
    return SaveArea<LiveFeaturesArea>(save)->GetGameEventsData();
}

bool GameEventsController::IsEventsEnabled() const {
    return Settings().IsEventsEnabled();
}

std::string GameEventsController::ActiveEventId() const {
    return Data().LastEventId();
}

void GameEventsController::SetActiveEventId(std::string eventId) {
    Data().SetLastEvent(std::move(eventId));
}

// The active id alone is not enough: while the looks of that event are still downloading this
// returns false, although the save already names the event and its record exists.
bool GameEventsController::IsEventActive() const {
    return HasUIContent(ActiveEventId());
}

// An event that needs no content still has to have an entry in the state map, which
// TryDownloadEventUIContent writes. Until a step has looked at the event this therefore returns
// false for it too.
bool GameEventsController::HasUIContent(const std::string& eventId) const {
    const auto state = _uiContentStates.find(eventId);
    if (eventId.empty() || state == _uiContentStates.end()) {
        return false;
    }
    return state->second == ContentState::Loaded || IsContentNotRequired(eventId);
}

bool GameEventsController::IsUpdateEventsStateAvailable() const {
    const Engine::Ref<GameManager> manager = Manager();
    if (!manager) {
        return false;
    }
    const Engine::Ref<GameSession>& session = manager->CurrentSession();
    return session && session->IsRunning();
}

bool GameEventsController::IsCurrentActiveEventResource(ResourceType resourceType) {
    const std::shared_ptr<GameEventsController> controller = Current();
    const GameEventSettings* settings = controller && controller->IsEventActive()
                                            ? controller->GetActiveGameEventSettings()
                                            : nullptr;
    return settings != nullptr && settings->IsResourcePrimary(resourceType);
}

std::string GameEventsController::GetActiveEventIslandName() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return settings != nullptr ? settings->IslandId() : std::string();
}

// Asks for the id rather than for IsEventActive, so the answer is already right while the event's
// looks are still downloading.
bool GameEventsController::HasShipTutorialForActiveEvent() const {
    const GameEventSettings* settings =
        ActiveEventId().empty() ? nullptr : GetGameEventSettings(ActiveEventId());
    return settings != nullptr && !settings->SkipShipTutorial();
}

bool GameEventsController::IsActiveEventForceCompleteEnabled() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return IsEventsEnabled() && IsEventActive() && settings != nullptr
           && settings->UseForceComplete();
}

bool GameEventsController::IsEventStoreOverrideActive() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return IsEventsEnabled() && IsEventActive() && settings != nullptr
           && settings->IsEventStoreOverrideActive(GetCurrentDateTime());
}

const GameEventSettings*
GameEventsController::GetGameEventSettings(const std::string& eventId) const {
    return eventId.empty() ? nullptr : Settings().TryGetEventSettings(eventId);
}

const GameEventSettings* GameEventsController::GetActiveGameEventSettings() const {
    return GetGameEventSettings(ActiveEventId());
}

// In a development build a non-empty debug list replaces the configured events completely; the two
// are not merged. The pointers lead into the settings or the debug data and are meant for
// immediate use, not for keeping.
std::vector<const GameEventSettings*> GameEventsController::GetEvents() const {
    std::vector<const GameEventSettings*> events;
    const std::shared_ptr<GameEventDebugData>& debug = Data().GetGameEventDebugData();
    if (debug != nullptr && GameSaveServices::Current().IsDevelopmentBuild()) {
        if (const GameEventDebugData::ModifiedEvents* modified = debug->GetModifiedEvents();
            modified != nullptr && !modified->empty()) {
            for (const auto& settings : *modified) {
                events.push_back(settings.get());
            }
            return events;
        }
    }
    for (const GameEventSettings& settings : Settings().Events()) {
        events.push_back(&settings);
    }
    return events;
}

// Gives the record only when the event's looks are ready. GetCurrenGameEvent skips that test and
// suits code that works on the save alone.
std::shared_ptr<GameEvent> GameEventsController::GetActiveGameEvent() const {
    return IsEventActive() ? GetCurrenGameEvent() : nullptr;
}

std::shared_ptr<GameEvent> GameEventsController::GetCurrenGameEvent() const {
    return GetEventData(ActiveEventId());
}

std::shared_ptr<GameEvent> GameEventsController::GetEventData(const std::string& eventId) const {
    return Data().GetGameEvent(eventId);
}

bool GameEventsController::IsContentNotRequired(const std::string& eventId) const {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    return settings != nullptr && settings->IsContentNotRequired();
}

bool GameEventsController::IsEventStoreNotRequired(const std::string& eventId) const {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    return settings != nullptr && settings->IsEventStoreNotRequired();
}

bool GameEventsController::IsEventRewardNotRequired(const std::string& eventId) const {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    return settings != nullptr && settings->IsEventRewardNotRequired();
}

// Counts from a monotonic clock, so changing the device's date does not move the event's timers.
// The value has meaning only as a difference between two readings.
double GameEventsController::RealTimeSeconds() const {
    return static_cast<double>(Runtime::Clock::MonotonicNanoseconds()) / 1e9;
}

// Continues the last server time by the real time passed since. If the server said 12:00:00 when
// the monotonic reading was 100, a reading of 160 gives 12:01:00.
Runtime::DateTime GameEventsController::GetCurrentDateTime() const {
    return _eventLastSyncDateTime.AddSeconds(RealTimeSeconds() - _eventLastSyncTime);
}

// Counts down from the duration stored by the last step and stops at zero. With 600 seconds left
// at that step, 45 seconds later the result is 555 seconds; without a current event the step
// stores 0.
Runtime::TimeSpan GameEventsController::GetEventRemainingTime() const {
    const double left = _eventDuration - (RealTimeSeconds() - _eventLastSyncTime);
    return left > 0 ? Runtime::TimeSpan::FromSeconds(left) : Runtime::TimeSpan();
}

// Measures against TimeManager's clock and cuts off the fraction, so 90.9 minutes gives 90. The
// result is negative once the end has passed.
long long GameEventsController::GetTimeToEventEndInMinutes() const {
    return static_cast<long long>((_eventEndDateTime - TimeManager::UTCNow()).TotalMinutes());
}

Runtime::TimeSpan GameEventsController::GetTimeLeftToDailyDataUpdate() const {
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    return record != nullptr ? record->RefreshDateTime - TimeManager::UTCNow()
                             : Runtime::TimeSpan();
}

// With no active event there is nothing to teach and the tutorial counts as completed. An active
// id without a record counts as not completed; the daily mission check below follows the same
// rule.
bool GameEventsController::IsTravelButtonTutorialCompleted() const {
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    return ActiveEventId().empty()
           || (record != nullptr && record->IsTravelButtonTutorialCompleted());
}

bool GameEventsController::IsEventDailyMissionTutorialCompleted() const {
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    return ActiveEventId().empty()
           || (record != nullptr && record->IsEventDailyMissionTutorialCompleted());
}

void GameEventsController::CompleteTravelButtonTutorial() {
    if (auto record = GetCurrenGameEvent()) {
        record->CompleteTravelButtonTutorial();
    }
}

void GameEventsController::CompleteDailyMissionsButtonTutorial() {
    if (auto record = GetCurrenGameEvent()) {
        record->CompleteDailyMissionsButtonTutorial();
    }
}

void GameEventsController::ReinitGameSave() {
    // No mission stays bound to a record of the replaced save.
    _missions->Reset();
    SubscribeStorage();
    // Runs last, so that the step works on the new save. Content states are not cleared here, and
    // looks loaded under the old save remain usable.
    UpdateEvents();
}

void GameEventsController::RemoveGameEventData(const std::string& eventId) {
    // The current record's challenge timers and card go with it.
    if (eventId == Data().LastEventId()) {
        TryReleaseChallengeMissions();
    }
    static_cast<void>(Data().RemoveGameEvent(eventId));
}

void GameEventsController::RemoveAllEventsData() {
    TryReleaseChallengeMissions();
    Data().ClearGameEvents();
}

std::shared_ptr<GameEventDebugData> GameEventsController::GetDebugData() const {
    return Data().GetGameEventDebugData();
}

void GameEventsController::SetDebugData(std::shared_ptr<GameEventDebugData> data) {
    Data().SetGameEventDebugData(std::move(data));
}

// Turns the day on demand. RefreshDateTime is left alone, so the regular boundary handled in Step
// still comes at its own time.
void GameEventsController::ResetPerDayEventData() {
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    if (!IsEventActive() || record == nullptr) {
        return;
    }
    record->LeaderboardChallengeData->Clear();
    record->ResetPerDayData();
    _missions->Sync();
    EventPerDayDataReset.Raise(*this);
    EventNotificationsStateChanged.Raise(*this);
}

void GameEventsController::SyncDataVersion(GameEventsData& data, int dataVersion) {
    data.DataVersion = dataVersion;
}

// Stops the routine held by the handle first, so one handle never stands for two running watches.
// Without a manager the new routine is dropped and the handle stays empty.
void GameEventsController::StartRoutine(Engine::RoutineHandle& handle, Engine::Routine routine) {
    StopRoutine(handle);
    if (const Engine::Ref<GameManager> manager = Manager()) {
        handle = manager->StartRoutine(std::move(routine));
    }
}

void GameEventsController::StopRoutine(Engine::RoutineHandle& handle) {
    if (const Engine::Ref<GameManager> manager = Manager();
        handle != Engine::RoutineHandle() && manager) {
        manager->StopRoutine(handle);
    }
    // Cleared even when there was no manager to stop the routine, so a stale handle is not used
    // later.
    handle = {};
}

// The single entry to a step, called by timers, level loads, downloads, mission completions and
// network changes. The call itself changes no event: it asks for the server time, and the work
// happens when the answer arrives.
void GameEventsController::UpdateEvents() {
    if (_disposed || !IsEventsEnabled()) {
        return;
    }
    // Handlers raised from within a step may ask for another one. Running it nested would change
    // ids and records under the loop in Step, so the wish is noted and ServerTimeStep carries it
    // out afterwards.
    if (_inStep) {
        _updateAskedInStep = true;
        return;
    }
    // No step runs offline, as it needs the server's time. The watch calls UpdateEvents again when
    // the network is back.
    if (!IsReachable()) {
        StartRoutine(_waitForInternet, WaitForInternetReachability());
        return;
    }
    // Starting the watch anew on each update replaces the earlier one, so a lost connection is
    // reported by a single routine.
    StartRoutine(_waitInternetDisabled, WaitInternetDisabled());
    PassSeasonsArea::TryGetTimeAsync(
        [weak = weak_from_this()](std::optional<Runtime::DateTime> now) {
            // The answer may arrive after the controller is gone, hence the weak pointer. An empty
            // answer is dropped in ServerTimeStep.
            if (auto self = weak.lock()) {
                self->ServerTimeStep(now);
            }
        },
        false);
}

Engine::Routine GameEventsController::WaitInternetDisabled() {
    co_yield Engine::WaitWhile{[] {
        return IsReachable();
    }};
    // Cleared before going on: the update that follows may start this same watch again, and
    // StartRoutine would then try to stop the routine that is executing this very code.
    _waitInternetDisabled = {};
    OnInternetDisconnected();
}

Engine::Routine GameEventsController::WaitForInternetReachability() {
    co_yield Engine::WaitWhile{[] {
        return !IsReachable();
    }};
    // Forgotten first for the same reason as in the other watch: UpdateEvents starts a new wait
    // under this handle if the network has dropped again.
    _waitForInternet = {};
    UpdateEvents();
}

// Challenge missions are released before the update; while offline that update does no more than
// start the wait for the network. Listeners are told last, with the id of the event that was
// active.
void GameEventsController::OnInternetDisconnected() {
    TryReleaseChallengeMissions();
    UpdateEvents();
    InternetDisabled.Raise(*this, ActiveEventId());
}

Engine::Routine GameEventsController::WaitSessionReady() {
    co_yield Engine::WaitUntil{[this] {
        return IsUpdateEventsStateAvailable();
    }};
    _waitSessionReady = {};
    _unlimitedOrders->Refresh();
    // Completion goes before start, because TryStartNewEvent refuses while an ended event still
    // waits for its completion.
    if (!TryCompleteEvent(_eventReadyToComplete)) {
        static_cast<void>(TryStartNewEvent(_eventReadyToStart));
    }
}

void GameEventsController::OnLevelLoaded() {
    if (IsEventActive()) {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const std::string& level = GameManager::CurrentLevelName();
        // Once the level of an island has loaded, its entry in the cleaning schedule is dropped,
        // so that later loads do not treat the island as waiting to be cleaned.
        if (save != nullptr && SaveArea<IslandsArea>(save)->IsNeedCleanPurchasedData(level)) {
            SaveArea<IslandsArea>(save)->RemoveFromCleanPurhcasedDataScheduller(level);
        }
    }
    UpdateEvents();
}

void GameEventsController::ServerTimeStep(std::optional<Runtime::DateTime> now) {
    // Without a server time the step is skipped and the state stays as it was. The timer set by an
    // earlier step is not cancelled either.
    if (!now || _disposed) {
        return;
    }
    _inStep = true;
    try {
        Step(*now);
    } catch (...) {
        // The flag has to fall on failure as well. If it stayed up, UpdateEvents would from then
        // on only note the wish and no step would ever run again.
        _inStep = false;
        throw;
    }
    _inStep = false;
    // However many updates were asked for during the step, one follows. The flag is lowered before
    // the call, so a wish noted by that next step is not lost.
    if (std::exchange(_updateAskedInStep, false)) {
        UpdateEvents();
    }
}

// Works in two parts: the loop looks at the events and records which one is ready to start or to
// complete, and the code after it acts on that, sets the timer and refreshes what depends on the
// active event.
void GameEventsController::Step(Runtime::DateTime now) {
    if (_updateEventsCts) {
        // Ends the timer of the earlier step, whatever caused this one, so that timers do not pile
        // up.
        _updateEventsCts->Cancel();
    }
    _updateEventsCts.emplace();
    _eventLastSyncDateTime = now;
    // Taken together with the server time just above; GetCurrentDateTime and GetEventRemainingTime
    // are right only while these two values belong to the same moment.
    _eventLastSyncTime = RealTimeSeconds();
    // Only a current event has time left; an ended one must not count down again from this step.
    _eventDuration = 0;
    double interval = std::numeric_limits<double>::max();
    bool scheduled = false;
    // Keeps the nearest future moment within the horizon; past moments give zero or less and are
    // ignored. Offered 7200 and then 3600 seconds, both within the horizon, it ends with 3600, and
    // a later offer of 5000 changes nothing.
    const auto consider = [&](double seconds, double cap) {
        if (seconds > 0 && seconds < kScheduleHorizonSeconds && seconds < interval) {
            interval = std::min(seconds, cap);
            scheduled = true;
        }
    };

    for (const GameEventSettings* settings : GetEvents()) {
        const std::string& id = settings->Id();
        const int year = settings->GetActualEventYear(now);
        const std::shared_ptr<GameEvent> record = Data().GetGameEvent(id);
        // An inactive record marks an event that has already been played to its end, so it is
        // passed over and does not start a second time while the record exists.
        if (record != nullptr && !record->IsActive) {
            if (_activeEventIdWithoutConditions == id) {
                _activeEventIdWithoutConditions.clear();
            }
            continue;
        }
        const bool on = settings->IsActive(now, year);
        // The year test counts only for events without a record. One that has already started
        // keeps running on its dates alone.
        const bool valid = on && settings->IsValidYear(year);
        if (record != nullptr) {
            // Asked for before the end is tested, because an ended event needs its looks too:
            // TryCompleteEvent refuses without them.
            TryDownloadEventUIContent(id);
            if (!on) {
                // Only noted here. The id stays in the member across steps, so completion is tried
                // again on later steps until the session runs and the looks are loaded.
                _eventReadyToComplete = id;
                _activeEventIdWithoutConditions.clear();
                continue;
            }
            TryDownloadEventPropsContent(id);
            SetActiveEventId(id);
            _activeEventIdWithoutConditions = id;
            _eventEndDateTime = settings->GetEndEventDateTime(year);
            _eventDuration = std::max(0.0, SecondsBetween(now, _eventEndDateTime));
            // Wakes the controller at the event's end or after RefreshInterval, whichever is
            // sooner. With 1000 seconds left and an interval of 300, the next step comes after
            // 300.
            if (_eventDuration < kScheduleHorizonSeconds && _eventDuration < interval) {
                interval =
                    std::min(_eventDuration, static_cast<double>(settings->RefreshInterval()));
                scheduled = true;
            }
            // The day turns once the event's looks are in: its screen's automatic opening of
            // the new day needs them.
            if (record->RefreshDateTime <= now && HasUIContent(id)) {
                record->ResetPerDayData();
                // The first boundary after now: a refresh due at exactly a boundary moves on
                // to the next one rather than staying due.
                record->RefreshDateTime =
                    settings->GetRefreshDropDateTime(now + Runtime::TimeSpan(1), year);
                EventPerDayDataReset.Raise(*this);
                EventNotificationsStateChanged.Raise(*this);
                ResetEventScreenState();
                TryAutoShowEventScreen();
            }
            // The coming daily refresh may shorten the wait. Take 1000 seconds left, a
            // RefreshInterval of 300 and no nearer event: a refresh due in 120 seconds gives 120,
            // while one due in 500 fails the test against 300 and the second branch sets 300
            // again. That branch also schedules events whose end lies beyond the horizon.
            const double refresh = SecondsBetween(now, record->RefreshDateTime);
            if (refresh > 0 && refresh < kScheduleHorizonSeconds && refresh < interval) {
                interval = std::min(refresh, static_cast<double>(settings->RefreshInterval()));
                scheduled = true;
            } else if (_eventDuration > 0) {
                interval =
                    std::min(_eventDuration, static_cast<double>(settings->RefreshInterval()));
                scheduled = true;
            }
            const std::string active = ActiveEventId();
            // Both are raised on each step that finds the event running, not just when it begins,
            // so their handlers have to cope with repeated calls for the same id.
            BeforeEventStarted.Raise(*this, active);
            EventStarted.Raise(*this, active);
            continue;
        }
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        // An event without a lock mission is open to everybody.
        const bool unlocked =
            settings->LockMissionId().empty()
            || (save != nullptr
                && SaveArea<MissionsArea>(save)->IsMissionCompleted(settings->LockMissionId()));
        if (valid) {
            if (unlocked) {
                _eventReadyToStart = id;
                _eventEndDateTime = settings->GetEndEventDateTime(year);
                TryDownloadEventUIContent(id);
            }
            // Set even when the lock mission is not done. Props go by this id, so a locked event
            // can already decorate the level although it cannot start.
            _activeEventIdWithoutConditions = id;
            TryDownloadEventPropsContent(id);
            continue;
        }
        // Content is fetched ahead of the start. Looks are fetched only for players who could
        // start the event, props regardless of the lock.
        if (settings->IsReadyToDownloadContent(now, year)) {
            if (unlocked) {
                TryDownloadEventUIContent(id);
            }
            TryDownloadEventPropsContent(id);
        }
        constexpr double kUncapped = std::numeric_limits<double>::max();
        // Both moments can be worth waking for: the start of the download period and the start of
        // the event. For an event already over both lie in the past and leave the interval
        // untouched.
        consider(SecondsBetween(now, settings->GetStartEventDateTime(year)), kUncapped);
        consider(SecondsBetween(now, settings->GetStartEventContentDownloadDateTime(year)),
                 kUncapped);
    }

    // Done after the loop, when the ids have been settled for the whole list. A running or just
    // completed event keeps the next one from starting in the same call chain only through
    // _eventReadyToComplete, which TryStartNewEvent checks.
    if (!TryCompleteEvent(_eventReadyToComplete)) {
        static_cast<void>(TryStartNewEvent(_eventReadyToStart));
    }
    DoMigrations();
    _nextUpdateDelay.reset();
    _updateEventsTask.reset();
    // With nothing scheduled no timer is set, and the next step then depends on another trigger
    // such as a level load or a finished download.
    if (scheduled) {
        _nextUpdateDelay = interval;
        _updateEventsTask = DelayedUpdate(weak_from_this(), interval, _updateEventsCts->Token());
    }
    TryCreateMinePassContainer();
    SyncActiveEventPassProgress();
    // Chooses the day's missions of a newly started event and after each daily refresh.
    _missions->Sync();
    _unlimitedOrders->Refresh();
    if (IsEventActive()) {
        _challenge->Setup();
    }
    if (IsEventActive()) {
        UpdateFullScreenVfx();
        TryOpenGameEventIsland();
        TryShowOnFirstLaunch(now);
    }
    // Raised at the very end, so handlers see the finished state. The step still counts as running
    // here, and an update they ask for follows afterwards.
    EventsUpdated.Raise();
}

void GameEventsController::TryShowOnFirstLaunch(Runtime::DateTime now) {
    if (!_isFirstShowAfterLaunch) {
        return;
    }
    // Used up before the due time is tested: the chance comes once, in the first step with an
    // active event, even if the screen turns out not to be due.
    _isFirstShowAfterLaunch = false;
    // The largest date stands for never, so a missing record or an interval of zero keeps the
    // screen closed. With a last opening at 08:00 and an interval of 14400 seconds the screen is
    // due at 12:00: a step at 11:00 leaves it shut, one at 12:30 opens it.
    Runtime::DateTime due = Runtime::DateTime::MaxValue();
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (record != nullptr && settings != nullptr
        && settings->AutoShowEventScreenEverySeconds() > 0) {
        try {
            due = record->LastAutoOpenEventScreen.AddSeconds(
                settings->AutoShowEventScreenEverySeconds());
        } catch (const std::exception& error) {
            // If the sum does not fit into a date, the screen counts as due one second ago, so it
            // opens instead of the error ending the step.
            due = TimeManager::UTCNow().AddSeconds(-1);
            Runtime::Console::Log(std::string("DateTime overflow: ") + error.what());
        }
    }
    if (now < due || !_eventReadyToComplete.empty() || !IsEventActive()) {
        return;
    }
    QueueEventScreenAction(std::nullopt);
}

// An automatic opening of the main screen, in turn with the session's other actions; the action
// completes when the screen closes, or at once when it does not open.
void GameEventsController::QueueEventScreenAction(
    std::optional<GameEventScreenSectionType> section) {
    const Engine::Ref<GameManager> manager = Manager();
    const Engine::Ref<GameSession> session =
        manager ? manager->CurrentSession() : Engine::Ref<GameSession>();
    if (!session) {
        return;
    }
    // The action may wait in the queue for a long time, so it holds the controller weakly; if the
    // controller has gone by then, the action just completes.
    std::weak_ptr<GameEventsController> weak = weak_from_this();
    session->AddAction(std::make_shared<GameEventSessionAction>(
        [weak, section](std::function<void()> done) {
            auto self = weak.lock();
            if (self == nullptr
                || !self->OpenEventScreen(true, true, false, section, {}, {}, done)) {
                done();
            }
        },
        GameSessionActionType::GameEventStart, manager));
}

void GameEventsController::DoMigrations() {
    GameEventsData& data = Data();
    // Saves below this version get the refresh time of their active events worked out anew. This
    // relies on GetCurrentDateTime, so it must run after Step has stored the server time. The
    // version is written afterwards, which keeps the work from being repeated.
    if (data.DataVersion < kRefreshTimeVersion) {
        for (const auto& [id, record] : data.GetEvents()) {
            if (record != nullptr && record->IsActive && GetGameEventSettings(id) != nullptr) {
                UpdateEventRefreshTime(id);
            }
        }
    }
    data.DataVersion = kDataVersion;
}

// Moves the event's next daily refresh to the boundary that the settings give for the current
// server time. An unknown event or one without a record is left alone.
void GameEventsController::UpdateEventRefreshTime(const std::string& eventId) {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    const std::shared_ptr<GameEvent> record = GetEventData(eventId);
    if (settings == nullptr || record == nullptr) {
        return;
    }
    const Runtime::DateTime now = GetCurrentDateTime();
    record->RefreshDateTime =
        settings->GetRefreshDropDateTime(now, settings->GetActualEventYear(now));
}

void GameEventsController::TryDownloadEventUIContent(const std::string& eventId) {
    // An entry in any state stops a second request. A failed download removes its entry, which is
    // what lets a later step try again.
    if (_uiContentStates.contains(eventId)) {
        return;
    }
    if (IsContentNotRequired(eventId)) {
        _uiContentStates.emplace(eventId, ContentState::NotRequired);
        EventUIContentLoaded.Raise(*this, eventId);
        return;
    }
    // Entered before the task starts, because OnEventUIContentDownloaded ignores a result whose
    // state is not Downloading.
    _uiContentStates.emplace(eventId, ContentState::Downloading);
    Runtime::Console::Log("Event UI Content download starting: " + eventId);
    // The task finishes on its own; its outcome comes back through OnEventUIContentDownloaded.
    (void)DownloadEventUIContentAsync(weak_from_this(), eventId);
}

Runtime::Task<>
GameEventsController::DownloadEventUIContentAsync(std::weak_ptr<GameEventsController> weak,
                                                  std::string eventId) {
    // The task takes the weak pointer and the id by value, as it outlives the call that started
    // it. An error is kept and handed over with the result, so the controller decides what a
    // failure means.
    std::exception_ptr failure;
    Engine::Ref<GameEventViewContent> content;
    try {
        const Engine::Ref<GameEventsViewLibrary>& library = GameEventsViewLibrary::Instance();
        const GameEventViewSettings* view =
            library ? library->ViewSettingsByEventId(eventId) : nullptr;
        if (view == nullptr) {
            // A missing entry is turned into an ordinary failure: it is logged, the state is
            // erased and a later step asks again.
            throw Runtime::InvalidOperationException("The view library has no entry '" + eventId
                                                     + "'.");
        }
        content = co_await view->GetUIContentAsync(
            *Loomwork::Addressable::AddressableService::Required(), {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto controller = weak.lock()) {
        controller->OnEventUIContentDownloaded(eventId, failure, std::move(content));
    }
}

void GameEventsController::OnEventUIContentDownloaded(const std::string& eventId,
                                                      const std::exception_ptr& failure,
                                                      Engine::Ref<GameEventViewContent> content) {
    const auto state = _uiContentStates.find(eventId);
    // A result is accepted only while its entry still says Downloading, so one that comes after
    // disposal, or after the state has changed, has no effect.
    if (_disposed || state == _uiContentStates.end()
        || state->second != ContentState::Downloading) {
        return;
    }
    if (failure) {
        Runtime::Console::Log("Event UI Content download failed: " + eventId + ": "
                              + Runtime::ExceptionMessage(failure));
        _uiContentStates.erase(state);
        return;
    }
    Runtime::Console::Log("Event UI Content download completed: " + eventId);
    // State and content are both stored before the events are raised, since handlers may ask
    // HasUIContent or fetch the content. The second event leads to UpdateEvents through the
    // subscription made in Initialize.
    state->second = ContentState::Loaded;
    _uiContents[eventId] = std::move(content);
    EventUIContentLoaded.Raise(*this, eventId);
    EventUiContentAsyncDownloaded.Raise(eventId);
}

Engine::Ref<GameEventViewContent>
GameEventsController::EventViewContent(const std::string& eventId) const {
    const auto content = _uiContents.find(eventId);
    return content != _uiContents.end() ? content->second : Engine::Ref<GameEventViewContent>();
}

Engine::Ref<GameEventViewContent> GameEventsController::ActiveEventViewContent() const {
    return IsEventActive() ? EventViewContent(ActiveEventId())
                           : Engine::Ref<GameEventViewContent>();
}

// When no event is active this falls back to the one waiting for completion, so that the ended
// screen still has looks to show.
Engine::Ref<GameEventViewContent> GameEventsController::ShownEventViewContent() const {
    return IsEventActive() ? ActiveEventViewContent() : EventViewContent(_eventReadyToComplete);
}

const GameEventLooks* GameEventsController::GetActiveGameEventViewContent() const {
    const Engine::Ref<GameEventViewContent> content = ShownEventViewContent();
    // The pointer leads into the content object, which _uiContents keeps alive after the local
    // reference here is gone.
    return content ? &content->Looks() : nullptr;
}

Engine::Ref<Engine::SceneObject>
GameEventsController::GetActiveEventLevelObject(const std::string& objectId) const {
    const auto content = ActiveEventViewContent();
    return content ? content->LevelObjectsSettings().FindTemplate(objectId)
                   : Engine::Ref<Engine::SceneObject>();
}

void GameEventsController::TryDownloadEventPropsContent(const std::string& eventId) {
    // Remembered before the early returns, so that IsPropsLocked judges the event asked about last
    // even if its props were requested long ago.
    _latestEventId = eventId;
    if (_propsContentStates.contains(eventId)) {
        return;
    }
    // An event that places no props needs none downloaded: they would never show.
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    if (settings == nullptr || settings->IsContentNotRequired()
        || !settings->IsEnvironmentPropsEnabled()) {
        _propsContentStates.emplace(eventId, ContentState::NotRequired);
        EventPropsContentLoaded.Raise(*this, eventId);
        return;
    }
    _propsContentStates.emplace(eventId, ContentState::Downloading);
    Runtime::Console::Log("Event Props Content download starting: " + eventId);
    // The task finishes on its own; its outcome comes back through OnEventPropsContentDownloaded.
    (void)DownloadEventPropsContentAsync(weak_from_this(), eventId);
}

Runtime::Task<>
GameEventsController::DownloadEventPropsContentAsync(std::weak_ptr<GameEventsController> weak,
                                                     std::string eventId) {
    const Engine::Ref<GameEventsViewLibrary>& library = GameEventsViewLibrary::Instance();
    const GameEventViewSettings* view = library ? library->ViewSettingsByEventId(eventId) : nullptr;
    // Without its entry in the view library the event's props never come: the state stays
    // downloading for the run, so that no later step asks again.
    if (view == nullptr || view->PropsContent().empty()) {
        co_return;
    }
    std::exception_ptr failure;
    Engine::Ref<GameEventPropsContent> content;
    try {
        content = co_await view->GetPropsContentAsync(
            *Loomwork::Addressable::AddressableService::Required(), {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto controller = weak.lock()) {
        controller->OnEventPropsContentDownloaded(eventId, failure, std::move(content));
    }
}

void GameEventsController::OnEventPropsContentDownloaded(
    const std::string& eventId, const std::exception_ptr& failure,
    Engine::Ref<GameEventPropsContent> content) {
    const auto state = _propsContentStates.find(eventId);
    if (_disposed || state == _propsContentStates.end()
        || state->second != ContentState::Downloading) {
        return;
    }
    if (failure) {
        Runtime::Console::Log("Event Props Content download failed: " + eventId + ": "
                              + Runtime::ExceptionMessage(failure));
        _propsContentStates.erase(state);
        return;
    }
    Runtime::Console::Log("Event Props Content download completed: " + eventId);
    state->second = ContentState::Loaded;
    _propsContents[eventId] = std::move(content);
    EventPropsContentLoaded.Raise(*this, eventId);
}

bool GameEventsController::IsEventPropsAvailable() const {
    return static_cast<bool>(GetActiveEventPropsContent());
}

// Goes by the id that ignores the lock mission and not by the active event, so props can be shown
// before the player is able to take part.
Engine::Ref<GameEventPropsContent> GameEventsController::GetActiveEventPropsContent() const {
    const GameEventSettings* settings = GetGameEventSettings(_activeEventIdWithoutConditions);
    if (!IsEventsEnabled() || settings == nullptr || !settings->IsEnvironmentPropsEnabled()) {
        return {};
    }
    const auto content = _propsContents.find(_activeEventIdWithoutConditions);
    return content != _propsContents.end() ? content->second : Engine::Ref<GameEventPropsContent>();
}

bool GameEventsController::IsPropsLocked() const {
    const GameEventSettings* settings = GetGameEventSettings(_latestEventId);
    if (settings == nullptr || !settings->IsPropsLockedByMission()) {
        return false;
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Without a save the mission cannot be shown to be done, so the props stay locked.
    return save == nullptr
           || !SaveArea<MissionsArea>(save)->IsMissionCompleted(settings->PropsLockerMissionId());
}

void GameEventsController::UpdateFullScreenVfx() {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const GameEventFullScreenVFXType type = settings != nullptr
                                                ? settings->GameEventFullScreenFxType()
                                                : GameEventFullScreenVFXType::None;
    if (type == GameEventFullScreenVFXType::None) {
        return;
    }
    // Created once and kept; later steps just let the existing effect check whether it should be
    // active.
    if (!_eventFullScreenVfx) {
        _eventFullScreenVfx = GameEventFullScreenVFX::Create(type, Engine::Vector3{});
    }
    if (_eventFullScreenVfx) {
        _eventFullScreenVfx->CheckActivate();
    }
}

// May be called twice for one ending, first from RemoveEvent and then from TryCompleteEvent. The
// reference is cleared at the end, so the second call does nothing.
void GameEventsController::ReturnFullScreenVfx() {
    if (_eventFullScreenVfx) {
        _eventFullScreenVfx->Destroy();
    }
    // The effect outlives the level its factory stood on (it hangs under the camera): with
    // nobody to take it back it goes with the event.
    if (_eventFullScreenVfx && _eventFullScreenVfx->SceneObject()->ActiveSelf()) {
        Engine::Object::Destroy(_eventFullScreenVfx->SceneObject().Get());
    }
    _eventFullScreenVfx = {};
}

void GameEventsController::TryOpenGameEventIsland() {
    const std::string island = GetActiveEventIslandName();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // The home level needs no opening, and an island opened before is not recorded again, which
    // makes the call harmless on each step.
    if (!IsEventActive() || island.empty() || island == "Level" || save == nullptr
        || SaveArea<PurchasesArea>(save)->WasMysteryIslandOpened(island)) {
        return;
    }
    SaveArea<PurchasesArea>(save)->MysteryIslandWasOpened(island);
}

bool GameEventsController::IsContentReady(const std::string& eventId) const {
    return IsUpdateEventsStateAvailable() && HasUIContent(eventId);
}

int GameEventsController::PrimaryResourcesAmount(const GameEventSettings& settings) const {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    int amount = 0;
    for (ResourceType type : settings.PrimaryEventResources()) {
        // Negative amounts count as zero and the sum stops at the integer limit instead of
        // wrapping. Amounts of 5 and -3 give 5; 2000000000 and 500000000 give 2147483647.
        amount = Runtime::SafePlus(
            amount, std::max(0, SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type)));
    }
    return amount;
}

std::int32_t GameEventsController::CalculateEventReward(const GameEventSettings& settings) const {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    std::int32_t reward = 0;
    for (const auto& entry : settings.EventConvertSettings().ConvertSettings()) {
        // Each resource is converted on its own, with its own entry, before adding. A negative
        // conversion counts as zero and cannot reduce what the other resources bring.
        const std::int32_t value = EventResourceConversion::GetConvertedValue(
            entry, SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(entry.resourceType));
        reward = Runtime::SafePlus(reward, std::max(0, value));
    }
    return reward;
}

// An event that needs no end reward is removed at once; any other waits for the screen that
// closes it: the ended screen converting what is left, or, with nothing left, the forced
// completion as end screen.
bool GameEventsController::TryCompleteEvent(std::string eventId) {
    // The id arrives by value on purpose: callers pass _eventReadyToComplete, which RemoveEvent
    // clears, while the id is still needed for the event and the analytics at the end.
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    // The queued flag stays up until RemoveEvent lowers it, so the steps that run while the end
    // screen waits or is open do not queue it again. An empty id fails the content test.
    if (!IsContentReady(eventId) || settings == nullptr || _isEventEndQueued) {
        return false;
    }
    const std::shared_ptr<GameEvent> record = GetEventData(eventId);
    // These figures are read before RemoveEvent can empty the storages; read later, the analytics
    // would report nothing left and nothing earned.
    const int amount = PrimaryResourcesAmount(*settings);
    const int reward = CalculateEventReward(*settings);
    const int got = record != nullptr ? record->EventCurrencyGet() : 0;
    const int spent = record != nullptr ? record->EventCurrencySpend() : 0;
    if (settings->IsEventRewardNotRequired()) {
        RemoveEvent(eventId);
    } else {
        // Raised before a screen is opened, so that a screen closing at once and removing the
        // event can lower it again.
        _isEventEndQueued = true;
        if (amount < 1) {
            OpenForcedCompletionScreen(true, {});
        } else {
            RunEventEndedAction();
        }
    }
    ReturnFullScreenVfx();
    EventCompleted.Raise(*this, eventId);
    AnalyticsHelper::TrackGameEventEnd(TimeManager::UTCNow(), eventId, amount, got, spent, reward);
    return true;
}

// The ended screen takes its turn with the session's other actions; without a session it opens
// at once.
void GameEventsController::RunEventEndedAction() {
    const Engine::Ref<GameManager> manager = Manager();
    const Engine::Ref<GameSession> session =
        manager ? manager->CurrentSession() : Engine::Ref<GameSession>();
    auto action = std::make_shared<GameEventSessionAction>(
        [weak = weak_from_this()](std::function<void()> done) {
            if (const auto self = weak.lock()) {
                self->RunOpenEventEndedScreen(done);
            } else {
                done();
            }
        },
        GameSessionActionType::GameEventEnded, manager);
    // A refused action must not lose the ending: the queued flag is already up and would block
    // later attempts, so the screen opens directly, with no callback to report to.
    if (!session || !session->CanAddAction(*action)) {
        RunOpenEventEndedScreen({});
        return;
    }
    session->AddAction(std::move(action));
}

std::pair<ResourceType, std::int32_t> GameEventsController::GetCompletedEventReward() const {
    const GameEventSettings* settings = GetGameEventSettings(_eventReadyToComplete);
    if (settings == nullptr) {
        return {ResourceType::None, 0};
    }
    // Uses the same calculation as ClaimCompletedEventReward, so the amount shown matches the one
    // given as long as the storages do not change in between.
    return {settings->EventConvertSettings().ResultType(), CalculateEventReward(*settings)};
}

void GameEventsController::ClaimCompletedEventReward() {
    const GameEventSettings* settings = GetGameEventSettings(_eventReadyToComplete);
    if (settings == nullptr) {
        return;
    }
    // The reward is worked out from what the player still holds, so this has to come before the
    // storages are emptied on the next line.
    const std::int32_t reward = CalculateEventReward(*settings);
    RemoveAllEventResourcesFromStorages(_eventReadyToComplete);
    const ResourceType type = settings->EventConvertSettings().ResultType();
    if (reward > 0 && type != ResourceType::None) {
        ResourceProduct(type, reward).Give(nullptr, kEventEndedPlacement, true);
    }
}

// Takes the player home, but only from a level that belongs to an event island. Elsewhere nothing
// happens, so it can be called without first asking where the player is.
void GameEventsController::TryFinishEventActivity() {
    const std::string& level = GameManager::CurrentLevelName();
    const auto& islands = GameSettings::Get().GameEventIslands();
    const bool onEventIsland =
        std::any_of(islands.begin(), islands.end(),
                    [&level](const auto& island) { return island.LevelName() == level; });
    const Engine::Ref<GameManager> manager = Manager();
    if (!onEventIsland || !manager) {
        return;
    }
    manager->SetCurrentLevelName("Level", TravelType::ForceTravel);
    manager->RestartLevel({});
}

void GameEventsController::FinishEventActivityLater(float seconds) {
    StartRoutine(_finishActivityWait,
                 [](std::weak_ptr<GameEventsController> weak, float delay) -> Engine::Routine {
                     co_yield Engine::WaitForSecondsRealtime{delay};
                     if (const auto self = weak.lock(); self != nullptr && !self->_disposed) {
                         // The wait is over, so the handle is cleared before travelling; otherwise
                         // it would name a routine that has already done its work.
                         self->_finishActivityWait = {};
                         self->TryFinishEventActivity();
                     }
                 }(weak_from_this(), seconds));
}

// Takes out the full amount that the player's storage holds of each resource belonging to the
// event, not just the primary ones. An unknown event removes nothing.
void GameEventsController::RemoveAllEventResourcesFromStorages(const std::string& eventId) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (const GameEventSettings* settings = GetGameEventSettings(eventId)) {
        for (const GameEventResource& resource : settings->EventResources()) {
            const ResourceType type = resource.GetResourceType();
            SaveArea<ResourceStorageArea>(save)->RemoveResource(
                "PlayerStorage", type,
                SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", type),
                kEventEndedPlacement);
        }
    }
}

// The id is a copy because the next lines clear the member it may come from. Resources go first,
// then the ids and flags, so that TryStartNewEvent at the end no longer finds an ending in its
// way.
void GameEventsController::RemoveEvent(std::string eventId) {
    RemoveAllEventResourcesFromStorages(eventId);
    _eventReadyToComplete.clear();
    _isEventEndQueued = false;
    if (const std::shared_ptr<GameEvent> record = GetEventData(eventId)) {
        // The record is stopped but not deleted. It stays in the save, and Step passes over events
        // whose record is inactive.
        record->Stop();
    }
    _minePassContainer.reset();
    TryReleaseChallengeMissions();
    _unlimitedOrders->Release(false);
    SetActiveEventId({});
    _activeEventIdWithoutConditions.clear();
    ReturnFullScreenVfx();
    // Raised when no event is active any more, so handlers that ask for the active event get none;
    // the ended id comes with the call.
    EventRemoved.Raise(*this, eventId);
    // A successful start already asks for an update itself, so one is requested here only when no
    // other event took over.
    if (!TryStartNewEvent(_eventReadyToStart)) {
        UpdateEvents();
    }
}

// The id is a copy because _eventReadyToStart, which callers pass in, is cleared below while the
// id is still needed. An unfinished ending or looks that are not loaded refuse the start, and the
// id stays set for a later step.
bool GameEventsController::TryStartNewEvent(std::string eventId) {
    if (!_eventReadyToComplete.empty() || !IsContentReady(eventId)) {
        return false;
    }
    // The settings are checked before a record is added: a refused start leaves none behind.
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    std::shared_ptr<GameEvent> record = GetEventData(eventId);
    if (settings == nullptr || (record != nullptr && !record->IsActive)) {
        return false;
    }
    if (record == nullptr) {
        record = Data().AddGameEvent(eventId);
    }
    record->Start();
    // Gives the new record its first daily boundary. Without it Step would judge the day by
    // whatever date the record came with.
    UpdateEventRefreshTime(eventId);
    // A start always gets fresh pass data. The points begin at the level set in the settings, or
    // at the default without a pass, and the displayed points begin equal to them, so no gain is
    // pending on the screen.
    record->PassData = std::make_shared<GameEventPassData>();
    if (settings->PassSettings()) {
        record->PassData->PassPoints = settings->PassSettings()->_passStartLevelPoints;
        record->PassData->UIPassPoints = record->PassData->PassPoints;
    }
    record->IsMissionsNotificationAvailable = true;
    SetActiveEventId(eventId);
    MarkRewardsSeen();
    // The minutes come from _eventEndDateTime, which Step set when it found the event ready. They
    // are narrowed to 32 bits by saturation, so a far-off end does not wrap.
    AnalyticsHelper::TrackGameEventStart(TimeManager::UTCNow(), eventId,
                                         Runtime::SaturateToInt32(GetTimeToEventEndInMinutes()),
                                         PrimaryResourcesAmount(*settings));
    _eventReadyToStart.clear();
    // Clears what an earlier run left behind: first the event's resources, then its island's
    // progress. It holds the controller weakly, because it may run much later, when the start
    // screen closes.
    const auto clearLeftovers = [weak = weak_from_this(), eventId] {
        if (auto self = weak.lock()) {
            self->TryClearEvent(eventId);
            Runtime::Console::Log("Event cleared on start");
            self->TryClearEventByIsland(eventId);
        }
    };
    BeforeEventStarted.Raise(*this, eventId);
    // Without a store there is no start screen to wait for, so the leftovers go and the event is
    // announced at once. Otherwise both wait for the start action, still in that order, so that
    // listeners find the island already reset.
    if (settings->IsEventStoreNotRequired()) {
        clearLeftovers();
        EventStarted.Raise(*this, eventId);
    } else {
        RunEventStartAction([weak = weak_from_this(), eventId, clearLeftovers] {
            clearLeftovers();
            if (auto self = weak.lock()) {
                self->EventStarted.Raise(*self, eventId);
            }
        });
    }
    // When called from within Step this is only noted, and the step that follows treats the event
    // as running.
    UpdateEvents();
    return true;
}

// The action's turn in the queue opens the start screen, whose close runs the callback; a
// screen that does not open runs it at once. A start action the queue refuses still runs it, so
// the leftovers are cleared in any case.
void GameEventsController::RunEventStartAction(std::function<void()> callback) {
    const Engine::Ref<GameManager> manager = Manager();
    const Engine::Ref<GameSession> session =
        manager ? manager->CurrentSession() : Engine::Ref<GameSession>();
    auto action = std::make_shared<GameEventSessionAction>(
        [weak = weak_from_this(), callback](std::function<void()> done) {
            const auto self = weak.lock();
            if (self == nullptr
                || !self->OpenEventStartScreen(
                    [callback, done] {
                        // The callback runs before the action completes, so the leftovers are
                        // cleared before the next queued action gets its turn.
                        callback();
                        done();
                    },
                    true)) {
                callback();
                done();
            }
        },
        GameSessionActionType::GameEventStart, manager);
    if (!session || !session->CanAddAction(*action)) {
        callback();
        return;
    }
    session->AddAction(std::move(action));
}

// Removes what the player holds of the event's resources, so a new run starts from nothing. The
// removal is booked under the event's id followed by _start_cleanup, which keeps it apart from the
// removal at an event's end.
void GameEventsController::TryClearEvent(const std::string& eventId) {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (settings == nullptr || save == nullptr) {
        return;
    }
    for (const GameEventResource& resource : settings->EventResources()) {
        const ResourceType type = resource.GetResourceType();
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(
            type, SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type),
            eventId + "_start_cleanup");
    }
}

void GameEventsController::TryClearEventByIsland(const std::string& eventId) {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (settings == nullptr || save == nullptr) {
        return;
    }
    const std::string& island = settings->IslandId();
    const auto islands = SaveArea<IslandsArea>(save);
    // The home island is never reset, nor an island the player has not played yet.
    if (island.empty() || island == "Level" || islands->GetIslandProgressValue(island) < 1) {
        return;
    }
    islands->AddIslandToCleanPurchasedData(island);
    // With the progress at zero, another call for the same island stops at the check above and
    // does not reset it twice.
    islands->SetIslandProgressValue(island, 0);
    islands->ResetIslandWasOpenedOnMap(island);
    const auto location = SaveArea<LocationArea>(save);
    location->SetIslandWasVisitedValue(island, false);
    islands->TryRemoveIslandFromCompleted(island);
    location->ResetPlayerPositionForLocation(island);

    const auto missions = SaveArea<MissionsArea>(save);
    // An island may have no mission list, and a list may hold no missions; both leave the missions
    // untouched. For the rest, state and completion are reset together, so a mission does not
    // remain completed with a state of zero.
    if (const GameSettings::MissionsList* list = GameSettings::Get().GetMissionsListFor(island);
        list != nullptr && list->Missions()) {
        for (const std::string& mission : *list->Missions()) {
            missions->SetMissionStateValue(mission, 0);
            missions->ResetMissionCompletionState(mission);
        }
    }

    const auto storages = SaveArea<ResourceStorageArea>(save);
    // Emitters can be recorded by revive time, by health or by both, so the keys of both kinds are
    // gathered before any removal, and for each key both records are removed.
    std::vector<std::string> emitters = storages->GetEmitterReviveTimeKeysForIsland(island);
    std::ranges::move(storages->GetEmitterHealthKeysForIsland(island),
                      std::back_inserter(emitters));
    for (const std::string& key : emitters) {
        storages->RemoveEmitterHealth(key);
        storages->RemoveEmitterTimingTrack(key);
    }
    TryClearEvent(eventId);

    // The island's product records come from a text resource. If there is none, the purchases,
    // storages and farms below are skipped and the resets done so far stand.
    const std::optional<std::string> records =
        Engine::Resources::LoadText(LocationProductData::ResourcePath(island));
    if (records) {
        LocationProductData data;
        try {
            Runtime::PopulateFromJsonText(*records, data);
        } catch (const std::exception& error) {
            // A broken record resets what it can: the island's progress above.
            Runtime::Console::LogError("Event island records of " + island + ": " + error.what());
        }
        const auto purchases = SaveArea<PurchasesArea>(save);
        for (const LocationProductData::UnlockableRecord& product : data.UnlockablesData()) {
            // The ship takes the player home; it stays bought.
            if (product.productId != "Ship") {
                purchases->TryTotalyRemoveProductRecord(product.productId, product.id,
                                                        product.storageId, product.storageEntityId);
            }
        }
        for (const LocationProductData::IdRecord& storage : data.StorageData()) {
            storages->ClearStorage(storage.Id);
        }
        const auto production = SaveArea<ProductionArea>(save);
        for (const LocationProductData::IdRecord& farm : data.FarmsTimeData()) {
            production->TryClearMineContainer(farm.Id);
        }
        // Saving comes after the last removal, so purchases, storages and farm containers are
        // written together in their cleared state.
        SaveCurrentSafely(false);
    }
    Runtime::Console::Log("Event cleared by island on start");
}

}  // namespace Game
