#pragma once

// The race's analytics events, each sent through the publisher's SDK with its own name and
// payload: the HUD button, the race screen and its tabs, the missions list, a reservation
// attempt, the held mission's new states, a completed or cancelled mission, the points sent to
// the leaderboard, the clan's board, a handled error, and the season's start, end and the loss
// of the clan (these three only for a player and a clan who may compete).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/date_time.h"
#include "regatta/regatta_mission.h"

namespace Sunmeadow::Nakama {
struct NakamaOperationStatus;
}

namespace Game::Leaderboards {
class LeaderboardRecordsList;
}

namespace Game::Regatta {

class RegattaCache;

class RegattaAnalytics {
public:
    RegattaAnalytics() = delete;

    static void TrackHudButtonClicked();
    static void TrackRegattaScreenOpened();
    // "ui_regatta_show_tab" for the missions and race tabs; the other tabs send nothing.
    static void TrackRegattaTabSelected(int tabIdx);
    // "regatta_get_challenge_list" with the cached missions in list order and the missions left
    // today (-1 without a status); nothing for an empty list.
    static void TrackMissionListUpdated(const RegattaCache& cache);
    // "ui_regatta_show_info" with how often the info popup has opened, this time included.
    static void TrackInfoPopupOpened(int shownCount);
    // The player opens the preview of an ongoing reward's marker, `order` 1-based.
    static void TrackBarrelRewardClicked(int order, bool isClaimed);
    // "regatta_challenge_start_attempt", and for a success "regatta_challenge_update" "taken".
    static void TrackMissionTaken(bool success, const RegattaMission& mission, int missionsLeft);
    // "regatta_challenge_update" for a new state of the held mission: "expired" and "reached"
    // (its target met) mark it in the cache as the last expired or ready mission, "expired" only
    // once per mission, "unreached" goes only for the mission last ready, fallen back below its
    // target; other states send nothing.
    static void TrackMissionStateChanged(const RegattaMission& mission, RegattaMission::State state,
                                         RegattaCache& cache);
    static void TrackMissionCompleted(const RegattaMission& mission);
    static void TrackMissionCanceled(const RegattaMission& mission);
    static void TrackMissionExpired(const RegattaMission& mission);
    static void TrackSendScore(std::int64_t score, std::int64_t ourLeaderboardScore);
    // "regatta_lb_join" when the mission's points are all the clan has on the board: the
    // clans with points, lowest first. `bucket` is the clan's, none without a status.
    static void TryTrackRegattaJoinLeaderboard(std::int64_t score, std::optional<int> bucket,
                                               const Leaderboards::LeaderboardRecordsList& board,
                                               std::string_view clanId);
    // "regatta_lb_update" with every clan of the board in rank order, once the board holds
    // the player's clan.
    static void TrackLeaderboardUpdate(std::optional<int> bucket,
                                       const Leaderboards::LeaderboardRecordsList& board,
                                       std::string_view clanId);
    static void TrackErrorShown(const Sunmeadow::Nakama::NakamaOperationStatus& status);
    // The season events, sent only while the cached status lets the player and the clan compete.
    static void TrackRegattaStart(const RegattaCache& cache, Runtime::DateTime endTime);
    static void TrackRegattaEnd(const RegattaCache& cache, Runtime::DateTime endTime);
    static void TrackRegattaDisabled(const RegattaCache& cache, Runtime::DateTime endTime);
};

}  // namespace Game::Regatta
