#pragma once

// The publisher's leaderboards: leagues, divisions and rewards, listed plainly, as static data
// with an entity tag (the not-modified answer gives no leaderboards) or by names with one tag per
// board; joining a board, the owner's running state and the development score write. Board names
// go into paths as escaped segments.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services::Leaderboards {

struct DivisionsModel {
    int Number = 0;
    int PlayersNumber = 0;
};

struct ScoreRewardModel {
    int Score = 0;
    // JSON text; empty when absent.
    std::string Reward;
};

struct PlaceRewardModel {
    int Place = 0;
    // JSON object text; empty when absent.
    std::string Reward;
};

struct LeagueModel {
    int PromoteNumber = 0;
    int DemoteNumber = 0;
    int RewardTop = 0;
    DivisionsModel Divisions;
    std::vector<ScoreRewardModel> ScoreRewards;
    std::vector<PlaceRewardModel> PlaceRewards;
};

struct ResetModel {
    std::string Schedule;
    bool ResetScore = false;
    bool Promotions = false;
    bool Shuffle = false;
    int PauseBeforeNewRun = 0;
};

struct LeaderboardModel {
    std::string Id;
    std::string Name;
    // JSON text; empty when absent.
    std::string Rewards;
    std::optional<Runtime::DateTime> StartTime;
    std::optional<Runtime::DateTime> EndTime;
    ResetModel ResetSettings;
    std::vector<LeagueModel> Leagues;
};

// One board asked for by name; the tag is left out of the request when absent.
struct LeaderboardRequestItem {
    LeaderboardRequestItem(std::string name, std::optional<std::string> etag)
        : Name(std::move(name))
        , ETag(std::move(etag)) {}

    std::string Name;
    std::optional<std::string> ETag;
};

struct LeaderboardResponseModel {
    // The board's name.
    std::string Id;
    std::string ETag;
    std::optional<LeaderboardModel> Leaderboard;

    bool Modified() const { return Leaderboard.has_value(); }
};

enum class LeaderboardRunningState : int {
    Prepare = 1,
    Running = 2,
    Reset = 3,
    Closing = 4,
    Pause = 5,
};

struct LeaderboardAndOwnerState {
    LeaderboardRunningState RunningState = LeaderboardRunningState::Prepare;
    int OwnerLeague = 0;
    int OwnerBucket = 0;
    bool IsGroupCompeting = false;
    bool IsReceivingReward = false;
    bool CanUserCompete = false;
    // None when the server sent none or the default date-time.
    std::optional<Runtime::DateTime> StateEndTime;
};

// An answer read with its entity tag.
struct LeaderboardsResult {
    // True only for a full answer (200).
    bool Modified = false;
    std::string ETag;
    // None for a not-modified answer.
    std::optional<std::vector<LeaderboardModel>> Value;
};

}  // namespace Quillbay::Services::Leaderboards

namespace Quillbay::Services {

class NakamaLeaderboardsExtensions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using SessionPtr = ::Nakama::SessionPtr;
    using Token = Runtime::CancellationToken;
    using LeaderboardModel = Leaderboards::LeaderboardModel;
    using RequestItem = Leaderboards::LeaderboardRequestItem;
    using ResponseItem = Leaderboards::LeaderboardResponseModel;

    static Runtime::Task<std::vector<LeaderboardModel>>
    ListLeaderboardsAsync(ClientPtr client, SessionPtr session, Token token = {});
    // "If-None-Match" carries `etag` when given.
    static Runtime::Task<Leaderboards::LeaderboardsResult>
    ListLeaderboardsAsync(ClientPtr client, SessionPtr session, std::optional<std::string> etag,
                          Token token = {});
    // Argument-null "items" when absent.
    static Runtime::Task<std::vector<ResponseItem>>
    ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                          std::optional<std::vector<RequestItem>> items, Token token = {});
    // The first answer item; none for an empty answer. Argument-null "item" when absent.
    static Runtime::Task<std::optional<ResponseItem>>
    ListLeaderboardsAsync(ClientPtr client, SessionPtr session, std::optional<RequestItem> item,
                          Token token = {});
    // Argument-null "leaderboardName" when empty.
    static Runtime::Task<std::optional<ResponseItem>>
    ListLeaderboardsAsync(ClientPtr client, SessionPtr session, std::string leaderboardName,
                          std::optional<std::string> etag, Token token = {});

    static Runtime::Task<> JoinLeaderboardAsync(ClientPtr client, SessionPtr session,
                                                std::string name, Token token = {});
    static Runtime::Task<Leaderboards::LeaderboardAndOwnerState>
    GetLeaderboardAndOwnerStateAsync(ClientPtr client, SessionPtr session, std::string name,
                                     Token token = {});
    // Development only: writes the owner's score; "subscore" is "0" when absent.
    static Runtime::Task<> DBG_WriteLeaderboardAsync(ClientPtr client, SessionPtr session,
                                                     std::string leaderboardId, std::string ownerId,
                                                     int score, std::optional<int> subscore,
                                                     Token token = {});

    // For tests and callers holding a board's JSON text.
    static LeaderboardModel ReadLeaderboard(const std::string& json);
};

}  // namespace Quillbay::Services
