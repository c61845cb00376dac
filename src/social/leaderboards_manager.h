#pragma once

// The one component that talks to the running live event's server leaderboard: it connects to
// the event, makes the player a member, keeps the server score in step with the score the
// event's rules compute, serves the page around the player through a short-lived cache, keeps
// the player's recent places and reports every failure through ErrorHandled.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/results/nakama_operation_status.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/game_event_leaderboard_settings.h"
#include "settings/sprite_reference.h"
#include "social/leaderboards/leaderboard_record_metadata.h"

namespace Nakama {
struct ApiLeaderboardRecord;
struct ApiLeaderboardRecordList;
}  // namespace Nakama

namespace Loomwork::Nakama {
class QuillbayServicesClient;
}

namespace Game {

class GameEventsSettings;
class IGameEventsController;
struct MinePassLevelChangedArgs;
class LeaderboardEventsSource;
class LeaderboardsSettings;
class MedalsSettings;
class ResourceStorageArea;
class RewardChestsSettings;

// What the manager reads of the settings.
struct LeaderboardsManagerSettings {
    const GameEventsSettings* events = nullptr;
    const RewardChestsSettings* chests = nullptr;
    const MedalsSettings* medals = nullptr;
    int pageSize = 100;
    float cacheLifetimeSeconds = 360;
};

class LeaderboardsManager final : public Engine::Behaviour {
public:
    using Status = Sunmeadow::Nakama::NakamaOperationStatus;
    using Page = std::shared_ptr<const ::Nakama::ApiLeaderboardRecordList>;
    using ClientLookup = std::function<std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient>()>;
    using Done = std::function<void(bool)>;
    using PageDone = std::function<void(bool, Page)>;

    static constexpr int kWriteBest = 1;
    static constexpr int kWriteSet = 2;

    LeaderboardsManager();
    ~LeaderboardsManager() override;

    // The first manager among the loaded scene objects, or null.
    static Engine::Ref<LeaderboardsManager> Instance();

    // Once until Deinit: waits, testing once per second of game time, for the controller and
    // an account, then connects to the running event or waits for the next one.
    void Init(std::shared_ptr<LeaderboardEventsSource> events,
              std::shared_ptr<ResourceStorageArea> save, LeaderboardsManagerSettings settings,
              ClientLookup client, std::function<void()> validateProfile = {});
    void Deinit();

    bool IsInited() const { return _initState == 2; }

    bool IsJoined() const { return _isJoined; }

    bool IsConnected() const { return _settings.has_value(); }

    const std::string& GameEventId() const { return _gameEventId; }

    // -1 (None) when not connected.
    ResourceType ScoreResourceType() const;
    // The marked reward places, in the settings' order; empty when not connected.
    std::vector<int> RewardMilestones() const;
    std::optional<SpriteReference> TryGetRewardIconFor(int place) const;

    void JoinLeaderboard(Done callback = {}, std::optional<std::string> leaderboardId = {});
    void GetLeaderboard(PageDone callback, bool forceUpdateCache = false,
                        std::optional<std::string> leaderboardId = {});
    void SubmitScore(int score, int subScore = 0, Done callback = {}, bool isForced = false);
    int GetScoreByRules() const;

    // The signed-in account's user id; empty without an account.
    [[nodiscard]] std::string UserId() const;
    // The player's own row: the account's display name and flag; empty without an account.
    [[nodiscard]] Leaderboards::LeaderboardDisplayData OwnUserData() const;

    Runtime::Event<const Status&> ErrorHandled;
    // Raised after every write that the server answered, with the player's record.
    Runtime::Event<const ::Nakama::ApiLeaderboardRecord&> ScoreWritten;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Liveness;

    void CheckForAnActiveEvent();
    void TryConnectToEvent(std::string gameEventId);
    void OnEventStarted(IGameEventsController& controller, const std::string& eventId);
    void OnEventCompleted(IGameEventsController& controller, const std::string& eventId);
    void OnLeaderboardConnected(bool isSuccess);
    void OnConnectionScoreSettled();
    void EnsureLeaderboardConnection(const std::string& leaderboardId, Done callback);
    void CheckIfUserInLeaderboard(const std::string& leaderboardId, Done callback);
    void SubscribeEventsByRules();
    void UnsubscribeEventsByRules();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnPassLevelChanged(IGameEventsController& controller, int level);
    void OnMinePassLevelChanged(const MinePassLevelChangedArgs& args);
    void StoreLeaderboard(bool isSuccess, Page page, int localScore, const std::string& eventId);
    void HandleError(const Status& status);
    void ThrowNoLeaderboardId(const std::string& source);
    void ThrowNoUserAccount(const std::string& source);
    void ClearData();

    std::shared_ptr<Liveness> _alive;
    std::shared_ptr<LeaderboardEventsSource> _events;
    std::shared_ptr<ResourceStorageArea> _save;
    LeaderboardsManagerSettings _config;
    ClientLookup _client;
    std::function<void()> _validateProfile;

    int _initState = 0;
    float _waited = 0;
    bool _waitingForStart = false;
    std::string _gameEventId;
    std::optional<GameEventLeaderboardSettings> _settings;
    std::vector<std::pair<int, std::optional<SpriteReference>>> _rewardIcons;
    Page _leaderboard;
    Runtime::DateTime _lastLeaderboardUpdate;
    int _lastScore = -1;
    bool _isJoined = false;
    // The connection's own score writes in flight, and the page fetches waiting for them: a page
    // read before the player's record is in would leave her off the board.
    int _connectionWritesInFlight = 0;
    std::vector<std::function<void()>> _fetchesAfterConnectionWrite;
    std::vector<LeaderboardPointsTrackType> _rulesSubscribed;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _passLevelChanged;
    Runtime::ScopedSubscription _minePassLevelChanged;
    bool _resourceSubscribed = false;
    std::unique_ptr<Runtime::CancellationTokenSource> _cancellation;
};

RUNTIME_TYPE_NAME(LeaderboardsManager, "Game.LeaderboardsManager");

}  // namespace Game
