/*
 * Drives one event's server leaderboard from start-up to teardown. After Init, Update polls until
 * a controller and an account exist, then the running event, or the next one to start, leads
 * through a membership check and, if needed, a join to a first score write. From then on, resource
 * and pass level changes send a freshly computed score, and page requests go through a cache tied
 * to age and score. An event's completion clears the connection and looks for the next event.
 * Server answers come back through continuations that first check a weak liveness token, and
 * failures end in HandleError.
 */
#include "social/leaderboards_manager.h"

#include <algorithm>
#include <utility>

#include "backend/results/execute_safe_then.h"
#include "backend/services/quillbay_services_client.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/sprite_reference.h"
#include "social/leaderboard_events_source.h"

namespace Game {

namespace {

using Sunmeadow::Nakama::ExecuteSafeThen;
using Sunmeadow::Nakama::NakamaResultCode;

// For "GetLeaderboard" this gives "[LeaderboardsManager.GetLeaderboard]", the source text of the
// locally made error statuses.
std::string LeaderboardsManagerSource(const std::string& operation) {
    return "[LeaderboardsManager." + operation + "]";
}

}  // namespace

// Continuations of calls in flight hold this weakly: a destroyed manager is never touched.
struct LeaderboardsManager::Liveness {
    // A plain back pointer that owns nothing; use it only while a lock on the token is held.
    LeaderboardsManager* owner;
};

// The token belongs to the object, not to one Init: it outlives Deinit, so a manager can be set up
// again, and only OnDestroy drops it early.
LeaderboardsManager::LeaderboardsManager() : _alive(std::make_shared<Liveness>(Liveness{this})) {}

LeaderboardsManager::~LeaderboardsManager() = default;

// Inactive objects are searched too, so a manager on a disabled object is still found.
Engine::Ref<LeaderboardsManager> LeaderboardsManager::Instance() {
    return Engine::FindAnyObjectByType<LeaderboardsManager>(Engine::FindObjectsInactive::Include);
}

// Only stores the collaborators and arms the wait in Update; no server call is made here.
void LeaderboardsManager::Init(std::shared_ptr<LeaderboardEventsSource> events,
                               std::shared_ptr<ResourceStorageArea> save,
                               LeaderboardsManagerSettings settings, ClientLookup client,
                               std::function<void()> validateProfile) {
    // States are 0 for not set up, 1 for starting and 2 for settled. A second Init in state 1 or 2
    // is ignored together with its new arguments; Deinit must come first.
    if (_initState != 0) {
        return;
    }
    _events = std::move(events);
    _save = std::move(save);
    _config = settings;
    _client = std::move(client);
    _validateProfile = std::move(validateProfile);
    _initState = 1;
    _waited = 0;
    _waitingForStart = true;
    // Made anew for each Init, because Deinit cancels and destroys the previous source.
    _cancellation = std::make_unique<Runtime::CancellationTokenSource>();
}

void LeaderboardsManager::Update() {
    if (!_waitingForStart) {
        return;
    }
    // The start-up wait: tested once per whole second of game time, never at once.
    _waited += Engine::Time::DeltaTime();
    if (_waited < 1.0f) {
        return;
    }
    // Subtracting instead of zeroing keeps the remainder: frames of 0.4 s reach 1.2, one test runs
    // and 0.2 carries over to the next second.
    _waited -= 1.0f;
    IGameEventsController* controller = _events ? _events->Controller() : nullptr;
    const auto client = _client ? _client() : nullptr;
    // Any missing piece leaves _waitingForStart set, so the same test runs again after another
    // second, with no limit on the number of tries.
    if (controller == nullptr || client == nullptr || !client->HasAccount()) {
        return;
    }
    _waitingForStart = false;
    // Subscribed before the first event check and kept until Deinit, so each later completion
    // leads on to the next event.
    _eventCompleted =
        controller->EventCompleted.Subscribe(this, &LeaderboardsManager::OnEventCompleted);
    CheckForAnActiveEvent();
}

// Runs after the start-up wait and again after each completed event. With an event running it goes
// straight to connecting; otherwise it listens for a start.
void LeaderboardsManager::CheckForAnActiveEvent() {
    IGameEventsController* controller = _events->Controller();
    if (controller != nullptr && controller->IsEventActive() && _events->HasCurrentEvent()) {
        TryConnectToEvent(controller->ActiveEventId());
        return;
    }
    if (controller != nullptr) {
        _eventStarted =
            controller->EventStarted.Subscribe(this, &LeaderboardsManager::OnEventStarted);
    }
    // State 2 means that start-up has settled, not that a leaderboard is connected; IsConnected
    // depends on _settings instead.
    _initState = 2;
}

void LeaderboardsManager::OnEventStarted(IGameEventsController&, const std::string& eventId) {
    // One start only; the next waits for this event's completion.
    _eventStarted.Reset();
    if (_validateProfile) {
        _validateProfile();
    }
    TryConnectToEvent(eventId);
}

// The order matters: the handlers come off while the old event's data is still there, then
// ClearData empties _rulesSubscribed so the next event can subscribe again, and only then is a new
// event sought.
void LeaderboardsManager::OnEventCompleted(IGameEventsController&, const std::string&) {
    UnsubscribeEventsByRules();
    ClearData();
    CheckForAnActiveEvent();
}

// Taken by value because an empty id is replaced by the controller's active event id.
void LeaderboardsManager::TryConnectToEvent(std::string gameEventId) {
    IGameEventsController* controller = _events->Controller();
    if (gameEventId.empty() && controller != nullptr) {
        gameEventId = controller->ActiveEventId();
    }
    const GameEventSettings* event =
        _config.events ? _config.events->TryGetEventSettings(gameEventId) : nullptr;
    // The nullopt branch makes the whole expression a new optional, which the const reference
    // keeps alive to the end of the method.
    const auto& challenge = event ? event->LeaderboardChallengeSettings() : std::nullopt;
    if (!challenge || !challenge->_leaderBoardSettings
        || challenge->_leaderBoardSettings->LeaderboardId().empty()) {
        // An event without a leaderboard is a normal outcome: the manager settles with no
        // settings, so scores are refused until an event that has one.
        _initState = 2;
        return;
    }
    // From here on IsConnected is true, although the server has not answered yet. The settings are
    // copied, so later calls read this copy and not the event's settings.
    _settings = *challenge->_leaderBoardSettings;
    _gameEventId = gameEventId;
    std::vector<LeaderboardReward> rewards = _settings->Rewards();
    // TryGetRewardIconFor needs ascending places. The sort works on a copy, so RewardMilestones
    // keeps the settings' order, and its stability lets the first listed of two rewards for one
    // place win.
    std::ranges::stable_sort(rewards, {}, &LeaderboardReward::Place);
    _rewardIcons.clear();
    for (const LeaderboardReward& reward : rewards) {
        // Without chest or medal settings the place is still stored, with no icon, so the range of
        // rewarded places stays the same.
        _rewardIcons.emplace_back(
            reward.Place(), _config.chests && _config.medals ? _settings->GetRewardPreviewIcon(
                                reward.Place(), *_config.chests, *_config.medals)
                                                             : std::nullopt);
    }
    // Handlers are attached before the connection is confirmed, so a score change during the
    // membership check is already sent.
    SubscribeEventsByRules();
    EnsureLeaderboardConnection(_settings->LeaderboardId(),
                                [this](bool isSuccess) { OnLeaderboardConnected(isSuccess); });
}

// Settles the state whether or not the connection worked, then catches up on score that the server
// has not yet confirmed.
void LeaderboardsManager::OnLeaderboardConnected(bool isSuccess) {
    _initState = 2;
    if (!isSuccess) {
        return;
    }
    const int score = GetScoreByRules();
    const GameEventLeaderboardChallengeData* saves = _events->LeaderboardSaves(_gameEventId);
    // With 40 last submitted and 55 computed, a write goes out; with 55 and 55 none does. Missing
    // saves count as 0, so a score of 0 is not sent then.
    if ((saves ? saves->LastSubmittedScores() : 0) < score) {
        // Must be raised before SubmitScore, which may refuse at once and run its callback, and
        // with it the decrement, before returning.
        ++_connectionWritesInFlight;
        SubmitScore(score, 0, [this](bool) { OnConnectionScoreSettled(); });
    }
}

// Releases the held page fetches when the last connection write is answered. A failed or refused
// write releases them too, so a fetch does not hang on a write that went wrong.
void LeaderboardsManager::OnConnectionScoreSettled() {
    if (--_connectionWritesInFlight > 0) {
        return;
    }
    // Taken first: a fetch run here may ask again.
    std::vector<std::function<void()>> waiting = std::exchange(_fetchesAfterConnectionWrite, {});
    for (const std::function<void()>& fetch : waiting) {
        fetch();
    }
}

// An empty string stands for both no client and no account; callers test for it instead of for
// null. The client is looked up on each call, so a change of account is seen.
std::string LeaderboardsManager::UserId() const {
    const auto client = _client ? _client() : nullptr;
    const auto account = client ? client->Account() : nullptr;
    return account ? account->UserId() : std::string();
}

Leaderboards::LeaderboardDisplayData LeaderboardsManager::OwnUserData() const {
    const auto client = _client ? _client() : nullptr;
    const auto account = client ? client->Account() : nullptr;
    return account ? Leaderboards::GetOwnUserData(account->DisplayName(), account->AvatarUrl())
                   : Leaderboards::LeaderboardDisplayData{};
}

// Asks for a page of one record around the player and takes a non-empty answer as membership.
// False can mean either no record or a failed request.
void LeaderboardsManager::CheckIfUserInLeaderboard(const std::string& leaderboardId,
                                                   Done callback) {
    if (leaderboardId.empty()) {
        ThrowNoLeaderboardId("CheckIfUserInLeaderboard");
        return callback(false);
    }
    const std::string userId = UserId();
    if (userId.empty()) {
        ThrowNoUserAccount("CheckIfUserInLeaderboard");
        return callback(false);
    }
    using Result = Sunmeadow::Nakama::OperationResultOf<::Nakama::ApiLeaderboardRecordList>;
    std::weak_ptr<Liveness> alive = _alive;
    static_cast<void>(ExecuteSafeThen<Result>(
        [client = _client(), leaderboardId, userId, token = _cancellation->Token()] {
            return client->ListLeaderboardRecordsAroundOwnerAsync(leaderboardId, userId, 0, 1, {},
                                                                  token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "CheckIfUserInLeaderboard",
        [alive, callback = std::move(callback)](const Result& result) {
            if (alive.lock()) {
                callback(result.IsSuccess() && !result.Value().records.empty());
            }
        }));
}

// Since a failed check also yields false, it leads to a join attempt. The raw this is usable here
// because CheckIfUserInLeaderboard runs the callback either at once or after a successful token
// lock.
void LeaderboardsManager::EnsureLeaderboardConnection(const std::string& leaderboardId,
                                                      Done callback) {
    CheckIfUserInLeaderboard(leaderboardId, [this, callback = std::move(callback)](bool inside) {
        if (inside) {
            _isJoined = true;
            return callback(true);
        }
        // No id is passed, so the join takes the one in the current settings.
        JoinLeaderboard(callback);
    });
}

// Without an explicit id the connected event's leaderboard is used. Refusals call the callback
// before this method returns, so callers must be ready for it to run at once.
void LeaderboardsManager::JoinLeaderboard(Done callback, std::optional<std::string> leaderboardId) {
    const std::string id =
        leaderboardId.value_or(_settings ? _settings->LeaderboardId() : std::string());
    if (id.empty()) {
        ThrowNoLeaderboardId("JoinLeaderboard");
        if (callback) {
            callback(false);
        }
        return;
    }
    const auto client = _client ? _client() : nullptr;
    // _cancellation is null before Init and after Deinit, when no request may start.
    if (client == nullptr || _cancellation == nullptr) {
        ThrowNoUserAccount("JoinLeaderboard");
        if (callback) {
            callback(false);
        }
        return;
    }
    std::weak_ptr<Liveness> alive = _alive;
    static_cast<void>(ExecuteSafeThen<Sunmeadow::Nakama::OperationResult>(
        [client, id, token = _cancellation->Token()] {
            return client->JoinLeaderboardAsync(id, token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "JoinLeaderboard",
        [alive, callback = std::move(callback)](const Sunmeadow::Nakama::OperationResult& result) {
            auto live = alive.lock();
            if (!live) {
                return;
            }
            LeaderboardsManager& self = *live->owner;
            // Set before the callback runs, so the callback already sees the new IsJoined value.
            self._isJoined = result.IsSuccess();
            if (callback) {
                callback(result.IsSuccess());
            }
            AnalyticsHelper::TrackLeaderboardJoin(
                self._gameEventId, self._settings ? self._settings->LeaderboardId() : "");
        }));
}

// Sends a total, not an increment. The default write keeps the better of the stored and the sent
// score, while isForced replaces the stored one.
void LeaderboardsManager::SubmitScore(int score, int subScore, Done callback, bool isForced) {
    const auto client = _client ? _client() : nullptr;
    // All these preconditions share one refusal and one error status. It matters after an event
    // ends: ClearData has emptied _settings, so a late score is turned away here.
    if (client == nullptr || !client->HasAccount() || !_settings
        || _settings->LeaderboardId().empty() || _cancellation == nullptr) {
        ThrowNoLeaderboardId("SubmitScore");
        if (callback) {
            callback(false);
        }
        return;
    }
    using Result = Sunmeadow::Nakama::OperationResultOf<::Nakama::ApiLeaderboardRecord>;
    std::weak_ptr<Liveness> alive = _alive;
    // The record of the event the score was made in; a later event's record is never touched.
    const std::string eventId = _gameEventId;
    const std::string leaderboardId = _settings->LeaderboardId();
    static_cast<void>(ExecuteSafeThen<Result>(
        [client, leaderboardId, score, subScore, op = isForced ? kWriteSet : kWriteBest,
         token = _cancellation->Token()] {
            return client->WriteLeaderboardRecordAsync(leaderboardId, score, subScore, {}, op,
                                                       token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "SubmitTotalScore",
        [alive, callback = std::move(callback), eventId, leaderboardId,
         score](const Result& result) {
            auto live = alive.lock();
            if (!live) {
                return;
            }
            LeaderboardsManager& self = *live->owner;
            // The callback runs before the saved score is updated and before ScoreWritten is
            // raised, so it must not count on either.
            if (callback) {
                callback(result.IsSuccess());
            }
            // Only a write the server took counts as sent: an offline score goes again later.
            if (result.IsSuccess()) {
                // If 55 is saved and a write of 70 fails, 55 stays, and the next connection finds
                // 55 below 70 and sends again. The saves are looked up when the answer arrives,
                // and may be null by then.
                if (GameEventLeaderboardChallengeData* saves =
                        self._events ? self._events->LeaderboardSaves(eventId) : nullptr) {
                    saves->SetLastSubmittedScores(score);
                }
                self.ScoreWritten.Raise(result.Value());
            }
            // Here -1 marks an unknown value: the rank after a failed write, or the record count
            // when no page is cached.
            AnalyticsHelper::TrackLeaderboardProgress(
                eventId, leaderboardId, score,
                result.IsSuccess() ? static_cast<int>(result.Value().rank) : -1,
                self._leaderboard ? static_cast<int>(self._leaderboard->records.size()) : -1);
        }));
}

// Serves a page in fixed steps: wait for connection writes, settle the id, try the cache, then ask
// the server. The callback may run before this method returns, or after a server answer.
void LeaderboardsManager::GetLeaderboard(PageDone callback, bool forceUpdateCache,
                                         std::optional<std::string> leaderboardId) {
    if (_connectionWritesInFlight > 0) {
        // The held call starts over from the top when released, so the id, score and cache age are
        // judged at that time. The closure moves its arguments out and so can run only once.
        _fetchesAfterConnectionWrite.emplace_back(
            [this, callback = std::move(callback), forceUpdateCache,
             leaderboardId = std::move(leaderboardId)]() mutable {
                GetLeaderboard(std::move(callback), forceUpdateCache, std::move(leaderboardId));
            });
        return;
    }
    const std::string id =
        leaderboardId.value_or(_settings ? _settings->LeaderboardId() : std::string());
    if (id.empty()) {
        ThrowNoLeaderboardId("GetLeaderboard");
        // A missing id also drops the cached page, and the score of -1 is stored with it.
        StoreLeaderboard(false, nullptr, -1, _gameEventId);
        if (callback) {
            callback(false, nullptr);
        }
        return;
    }
    // Read before the request and stored with its page, so a score that changes while the request
    // is in flight makes the next call fetch again.
    const int localScore = GetScoreByRules();
    const double age = (Runtime::DateTime::UtcNow() - _lastLeaderboardUpdate).TotalSeconds();
    // A clock set back gives a negative age, which counts as expired.
    if (_leaderboard && !forceUpdateCache && localScore == _lastScore && age >= 0
        && age < _config.cacheLifetimeSeconds) {
        if (callback) {
            callback(true, _leaderboard);
        }
        return;
    }
    const std::string userId = UserId();
    // Unlike a missing id, a missing account leaves the cached page in place.
    if (userId.empty() || _cancellation == nullptr) {
        ThrowNoUserAccount("GetLeaderboard");
        if (callback) {
            callback(false, nullptr);
        }
        return;
    }
    using Result = Sunmeadow::Nakama::OperationResultOf<::Nakama::ApiLeaderboardRecordList>;
    std::weak_ptr<Liveness> alive = _alive;
    static_cast<void>(ExecuteSafeThen<Result>(
        [client = _client(), id, userId, limit = std::clamp(_config.pageSize, 1, 100),
         token = _cancellation->Token()] {
            return client->ListLeaderboardRecordsAroundOwnerAsync(id, userId, 0, limit, {}, token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "GetLeaderboard",
        [alive, callback = std::move(callback), localScore,
         eventId = _gameEventId](const Result& result) {
            auto live = alive.lock();
            if (!live) {
                return;
            }
            Page page = result.IsSuccess()
                            ? std::make_shared<::Nakama::ApiLeaderboardRecordList>(result.Value())
                            : nullptr;
            // Stored before the callback, so a callback that asks again can be served from the
            // cache. The event id is the one from the time of the request, which keeps the place
            // history with its own event.
            live->owner->StoreLeaderboard(result.IsSuccess(), page, localScore, eventId);
            if (callback) {
                callback(result.IsSuccess(), page);
            }
        }));
}

// Replaces the cache and, when the page holds a ranked row of the player, records her place in the
// event's saves. A failure empties the cache, so the next request goes to the server whatever the
// stored time says.
void LeaderboardsManager::StoreLeaderboard(bool isSuccess, Page page, int localScore,
                                           const std::string& eventId) {
    _leaderboard = isSuccess ? page : nullptr;
    _lastLeaderboardUpdate = Runtime::DateTime::UtcNow();
    _lastScore = localScore;
    const std::string userId = UserId();
    if (!_leaderboard || userId.empty()) {
        return;
    }
    auto mine =
        std::ranges::find(_leaderboard->records, userId, &::Nakama::ApiLeaderboardRecord::ownerId);
    // A player who is absent, has no score or has no rank yet gets no history entry.
    if (mine == _leaderboard->records.end() || mine->score == 0 || mine->rank <= 0) {
        return;
    }
    GameEventLeaderboardChallengeData* saves =
        _events ? _events->LeaderboardSaves(eventId) : nullptr;
    if (saves == nullptr) {
        return;
    }
    // The places of the last day; the same place again only refreshes its time.
    const Runtime::DateTime now = Runtime::DateTime::UtcNow();
    auto& history = saves->MutableLeaderboardHistory();
    // An entry 23 hours old stays and one 25 hours old goes. Pruning comes before the comparison
    // below, which then sees only recent places.
    std::erase_if(history, [&](const LeaderboardHistoryRecord& entry) {
        return (now - entry.Time()).TotalSeconds() > 24 * 3600;
    });
    // The rank is handled as a 64-bit number and capped at 2^30, so the cast to int cannot
    // overflow.
    const int place = static_cast<int>(std::min<std::int64_t>(mine->rank, 1 << 30));
    // Only the newest entry is compared, so the places 5, 5, 7, 5 are kept as 5, 7, 5 and a return
    // to an earlier place shows up as a move.
    if (!history.empty() && history.back().Place() == place) {
        history.back().SetTime(now);
    } else {
        history.emplace_back(place, now);
    }
}

// Adds up each rule that the settings support and whose source exists, reading current values on
// every call. A resource count of 40, mine pass level 3 and pass level 5 give 40 + 2 + 5 = 47.
int LeaderboardsManager::GetScoreByRules() const {
    if (!_settings) {
        return 0;
    }
    int score = 0;
    if (_settings->IsPointsRuleSupported(LeaderboardPointsTrackType::TrackResourceIncome)
        && _save) {
        score = Runtime::SafePlus(score,
                                  _save->GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                                     _settings->ScoreResourceType()));
    }
    if (_settings->IsPointsRuleSupported(LeaderboardPointsTrackType::MinePassLevel) && _events) {
        if (const std::optional<int> level = _events->ActiveMinePassLevel()) {
            // Mine pass levels count from the second one: level 1 adds 0, level 4 adds 3, and the
            // max keeps level 0 from subtracting. The event pass below counts its full level.
            score = Runtime::SafePlus(score, std::max(*level - 1, 0));
        }
    }
    if (_settings->IsPointsRuleSupported(LeaderboardPointsTrackType::GameEventPassLevel)
        && _events) {
        if (const std::optional<int> level = _events->ActivePassLevel()) {
            score = Runtime::SafePlus(score, *level);
        }
    }
    return score;
}

void LeaderboardsManager::SubscribeEventsByRules() {
    if (!_settings) {
        Runtime::Console::Log("<color=magenta> ==>  Leaderboard settings is NULL <== </color>");
        return;
    }
    // A rule is attached only if the settings support it and it is not yet in _rulesSubscribed, so
    // calling this twice does not deliver each change twice.
    const auto needs = [&](LeaderboardPointsTrackType rule) {
        return _settings->IsPointsRuleSupported(rule)
               && std::ranges::find(_rulesSubscribed, rule) == _rulesSubscribed.end();
    };
    if (needs(LeaderboardPointsTrackType::TrackResourceIncome) && _save) {
        _save->SubscribePlayerResourceUpdatedEvent(this, &LeaderboardsManager::OnResourceUpdated);
        // This subscription has no scoped handle, so the flag remembers that it must be removed by
        // hand.
        _resourceSubscribed = true;
        _rulesSubscribed.push_back(LeaderboardPointsTrackType::TrackResourceIncome);
    }
    // Without the event's mine pass the rule waits for the next connection.
    if (needs(LeaderboardPointsTrackType::MinePassLevel) && _events) {
        if (auto* mineLevel = _events->MinePassLevelChanged()) {
            _minePassLevelChanged =
                mineLevel->Subscribe(this, &LeaderboardsManager::OnMinePassLevelChanged);
            _rulesSubscribed.push_back(LeaderboardPointsTrackType::MinePassLevel);
        }
    }
    if (needs(LeaderboardPointsTrackType::GameEventPassLevel) && _events) {
        if (auto* passLevel = _events->PassLevelChanged()) {
            _passLevelChanged =
                passLevel->Subscribe(this, &LeaderboardsManager::OnPassLevelChanged);
            _rulesSubscribed.push_back(LeaderboardPointsTrackType::GameEventPassLevel);
        }
    }
}

// Leaves _rulesSubscribed as it is; both callers follow with ClearData, which empties it. Without
// that, the next SubscribeEventsByRules would skip the rules detached here.
void LeaderboardsManager::UnsubscribeEventsByRules() {
    if (_resourceSubscribed && _save) {
        _save->UnsubscribePlayerResourceUpdatedEvent(this, &LeaderboardsManager::OnResourceUpdated);
    }
    _resourceSubscribed = false;
    _passLevelChanged.Reset();
    _minePassLevelChanged.Reset();
}

void LeaderboardsManager::OnResourceUpdated(ResourceType type, int count, int, const std::string&) {
    // Updates with a count below 1 or of another resource are ignored. The count itself is not
    // sent, since other rules may add to the total.
    if (count >= 1 && _settings && type == _settings->ScoreResourceType()) {
        SubmitScore(GetScoreByRules());
    }
}

void LeaderboardsManager::OnPassLevelChanged(IGameEventsController&, int) {
    // The reported level is ignored, because GetScoreByRules reads the current one along with the
    // other rules.
    SubmitScore(GetScoreByRules());
}

void LeaderboardsManager::OnMinePassLevelChanged(const MinePassLevelChangedArgs&) {
    SubmitScore(GetScoreByRules());
}

ResourceType LeaderboardsManager::ScoreResourceType() const {
    return _settings ? _settings->ScoreResourceType() : ResourceType::None;
}

std::vector<int> LeaderboardsManager::RewardMilestones() const {
    std::vector<int> places;
    if (_settings) {
        for (const LeaderboardReward& reward : _settings->Rewards()) {
            if (reward.MarkOnBoard()) {
                places.push_back(reward.Place());
            }
        }
    }
    return places;
}

// Each reward covers the places from just after the previous reward up to its own. With rewards at
// 1, 3 and 10, place 2 gets the icon of 3, place 7 that of 10, and place 11 none. The result is
// also empty when the matching reward has no icon.
std::optional<SpriteReference> LeaderboardsManager::TryGetRewardIconFor(int place) const {
    if (_rewardIcons.empty() || place <= 0 || place > _rewardIcons.back().first) {
        return std::nullopt;
    }
    for (const auto& [rewardPlace, icon] : _rewardIcons) {
        if (rewardPlace >= place) {
            return icon;
        }
    }
    return std::nullopt;
}

// Listeners hear of every status, but ClientAbortedError is not logged. That code is also used for
// the two local refusals below, so these reach listeners only.
void LeaderboardsManager::HandleError(const Status& status) {
    ErrorHandled.Raise(status);
    if (status.code != NakamaResultCode::ClientAbortedError) {
        status.LogAsCloud(
            [](const Status& shown) { return shown.code == NakamaResultCode::NotFound; });
    }
}

// Throws nothing: it reports the status and returns, so the caller must still run its callback and
// leave.
void LeaderboardsManager::ThrowNoLeaderboardId(const std::string& source) {
    HandleError(Status(NakamaResultCode::ClientAbortedError, "no_leaderboard_id_key",
                       LeaderboardsManagerSource(source)));
}

void LeaderboardsManager::ThrowNoUserAccount(const std::string& source) {
    HandleError(Status(NakamaResultCode::ClientAbortedError, "no_user_found_key",
                       LeaderboardsManagerSource(source)));
}

// Emptying _settings is what disconnects: IsConnected turns false and SubmitScore refuses.
// Handlers must be removed first, since clearing _rulesSubscribed forgets which ones were
// attached.
void LeaderboardsManager::ClearData() {
    _leaderboard = nullptr;
    _settings.reset();
    _lastLeaderboardUpdate = Runtime::DateTime::MinValue();
    _rewardIcons.clear();
    _lastScore = -1;
    _rulesSubscribed.clear();
}

// Safe to repeat, as state 0 returns at once; the same state lets Init run again.
void LeaderboardsManager::Deinit() {
    if (_initState == 0) {
        return;
    }
    _initState = 0;
    _waitingForStart = false;
    if (_cancellation) {
        // Cancelled before it is destroyed, so requests holding its token are told to stop. The
        // null pointer left behind makes later joins, writes and fetches refuse.
        _cancellation->Cancel();
        _cancellation.reset();
    }
    _isJoined = false;
    _eventStarted.Reset();
    _eventCompleted.Reset();
    UnsubscribeEventsByRules();
    ClearData();
}

void LeaderboardsManager::OnDestroy() {
    Deinit();
    // Dropped last: from here on, continuations fail to lock the token and return without touching
    // the manager.
    _alive.reset();
}

}  // namespace Game
