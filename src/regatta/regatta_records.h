#pragma once

// The clan race's server state as the game carries it: the clan's standing in the current race,
// the race leaderboard's description with its leagues, divisions and rewards, the player's
// account id and the small results of mission operations. Plain data, built from the publisher
// services' records (or directly by a local race) and stored in the race cache as JSON under
// the members' own names.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/rewards.h"
#include "save/regatta_save.h"

namespace Runtime {
class RecordRef;
}

namespace Quillbay::Services::Quests {
struct QuestsInfoModel;
struct QuestsProfile;
}  // namespace Quillbay::Services::Quests

namespace Quillbay::Services::Leaderboards {
struct DivisionsModel;
struct LeaderboardAndOwnerState;
struct LeaderboardModel;
struct LeagueModel;
struct PlaceRewardModel;
struct ScoreRewardModel;
enum class LeaderboardRunningState : int;
}  // namespace Quillbay::Services::Leaderboards

namespace Game::Regatta {

namespace Services = Quillbay::Services::Leaderboards;

// Fills the record from the server's JSON text; false, with the record as it was or partly
// filled, for text that is not the record's JSON form.
[[nodiscard]] bool TryReadRecord(std::string_view json, Runtime::RecordRef record);

// A race time as "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::string RegattaTimeText(Runtime::DateTime time);

// The race's own running state. Synchronizing is the game's pause after a state's end, never
// the server's.
enum class RegattaRunningState : std::int32_t {
    ActiveSeason = 0,
    Synchronizing = 1,
    MidSeasonPause = 2,
};
RUNTIME_TYPE_NAME(RegattaRunningState, "Game.Regatta.RegattaRunningState")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(RegattaRunningState);

// Running gives an active season; every other server state, known or not, a pause.
[[nodiscard]] RegattaRunningState ToRegattaRunningState(Services::LeaderboardRunningState state);

// The clan's standing in the current race state.
struct RegattaStatus {
    // The services' running state (1 prepare, 2 running, 3 reset, 4 closing, 5 pause).
    std::int32_t RunningState = 0;
    // The clan's league in the metadata's list; negative for none.
    std::int32_t OwnerLeague = 0;
    std::int32_t OwnerBucket = 0;
    bool IsGroupCompeting = false;
    bool IsReceivingReward = false;
    bool CanUserCompete = false;
    // None when the server gives no end.
    std::optional<Runtime::DateTime> StateEndTime;

    RegattaStatus() = default;
    RegattaStatus(Services::LeaderboardRunningState runningState, std::int32_t ownerLeague,
                  bool isGroupCompeting, bool canUserCompete,
                  std::optional<Runtime::DateTime> stateEndTime, bool isReceivingReward,
                  std::int32_t ownerBucket);
    explicit RegattaStatus(const Services::LeaderboardAndOwnerState& state);

    RegattaRunningState RegattaState() const;

    std::string ToString() const;

    template <class Self = RegattaStatus>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("RunningState", &Self::RunningState),
                          Field("OwnerLeague", &Self::OwnerLeague),
                          Field("OwnerBucket", &Self::OwnerBucket),
                          Field("IsGroupCompeting", &Self::IsGroupCompeting),
                          Field("IsReceivingReward", &Self::IsReceivingReward),
                          Field("CanUserCompete", &Self::CanUserCompete),
                          Field("StateEndTime", &Self::StateEndTime)};
    }
};

// A reward of a league: a score reached during the season, or a final place.
struct RegattaReward {
    std::int32_t Target = 0;
    // None when the server gave no bundle.
    std::optional<Rewards> Bundle;

    RegattaReward() = default;

    RegattaReward(std::int32_t target, std::optional<Rewards> bundle)
        : Target(target)
        , Bundle(std::move(bundle)) {}

    explicit RegattaReward(const Services::ScoreRewardModel& reward);
    explicit RegattaReward(const Services::PlaceRewardModel& reward);

    template <class Self = RegattaReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Target", &Self::Target), Field("Rewards", &Self::Bundle)};
    }
};

// How many clans race together in a division.
struct RegattaDivisionData {
    std::int32_t Number = 0;
    std::int32_t PlayersNumber = 0;

    RegattaDivisionData() = default;

    RegattaDivisionData(std::int32_t number, std::int32_t playersNumber)
        : Number(number)
        , PlayersNumber(playersNumber) {}

    explicit RegattaDivisionData(const Services::DivisionsModel& divisions);

    template <class Self = RegattaDivisionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Number", &Self::Number),
                          Field("PlayersNumber", &Self::PlayersNumber)};
    }
};

struct RegattaLeagueConfig {
    RegattaDivisionData Divisions;
    std::int32_t PromoteNumber = 0;
    std::int32_t DemoteNumber = 0;
    std::int32_t RewardTop = 0;
    // Score rewards, reached during the season; none when the server gave none.
    std::optional<std::vector<RegattaReward>> OngoingRewards;
    // Place rewards, granted at the season's end; none when the server gave none.
    std::optional<std::vector<RegattaReward>> FinalRewards;

    RegattaLeagueConfig() = default;
    explicit RegattaLeagueConfig(const Services::LeagueModel& league);

    template <class Self = RegattaLeagueConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Divisions", &Self::Divisions),
                          Field("PromoteNumber", &Self::PromoteNumber),
                          Field("DemoteNumber", &Self::DemoteNumber),
                          Field("RewardTop", &Self::RewardTop),
                          Field("OngoingRewards", &Self::OngoingRewards, Runtime::kReplace),
                          Field("FinalRewards", &Self::FinalRewards, Runtime::kReplace)};
    }
};

// The race leaderboard's description.
struct LeaderboardMetadata {
    std::string Id;
    std::string Name;
    std::optional<Runtime::DateTime> StartTime;
    std::optional<Runtime::DateTime> EndTime;
    // Indexed by the status's owner league; none when the server gave no leagues.
    std::optional<std::vector<RegattaLeagueConfig>> Leagues;

    LeaderboardMetadata() = default;
    // A locally made board, with an id of its own.
    LeaderboardMetadata(std::string name, std::optional<std::vector<RegattaLeagueConfig>> leagues,
                        std::optional<Runtime::DateTime> startTime,
                        std::optional<Runtime::DateTime> endTime);
    explicit LeaderboardMetadata(const Services::LeaderboardModel& board);

    // The league of the index; none for a negative index or one past the list.
    const RegattaLeagueConfig* League(std::int32_t index) const;

    std::string ToString() const;

    template <class Self = LeaderboardMetadata>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("Name", &Self::Name),
                          Field("StartTime", &Self::StartTime), Field("EndTime", &Self::EndTime),
                          Field("Leagues", &Self::Leagues, Runtime::kReplace)};
    }
};

// How many of the league's ongoing rewards the race screen last counted as reached.
struct RegattaProgressData {
    std::int32_t OngoingRewardsSeen = 0;

    template <class Self = RegattaProgressData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OngoingRewardsSeen", &Self::OngoingRewardsSeen)};
    }
};

// The score-reward letters the player was already shown on the race page, by letter id; ids
// are only ever added.
struct NotificationData {
    std::vector<std::string> AcknowledgedRewardMails;

    template <class Self = NotificationData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("AcknowledgedRewardMails", &Self::AcknowledgedRewardMails)};
    }
};

// The player's account id on the game server, kept so a mission's owner compares offline.
struct UserAccountData {
    std::string UserId;

    template <class Self = UserAccountData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("UserId", &Self::UserId)};
    }
};

class RegattaMission;

// A reservation's answer: when the server took the mission, and the mission it dealt into the
// freed slot, if any.
struct ReserveMissionResult {
    Runtime::DateTime TakenTime = Runtime::DateTime::MinValue();
    std::shared_ptr<RegattaMission> NewMission;
};

struct TimerSkipResult {
    bool TimerWasSkipped = false;
};

// The missions profile's rules: the board that completed missions score on, the slots' cooldown
// and the daily missions limit by league.
struct RegattaMissionsProfileSettings {
    std::string MainLeaderboardId;
    std::vector<std::string> SecondaryLeaderboardIds;
    std::string TimeToResetDailyLimits;
    std::int32_t AnchorLevelLimit = 0;
    std::int32_t QuestsCooldown = 0;
    // Missions a day by league index.
    std::map<std::int32_t, std::int32_t> QuestsRestrictions;

    template <class Self = RegattaMissionsProfileSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("MainLeaderboardId", &Self::MainLeaderboardId),
            Field("SecondaryLeaderboardIds", &Self::SecondaryLeaderboardIds, Runtime::kReplace),
            Field("TimeToResetDailyLimits", &Self::TimeToResetDailyLimits),
            Field("AnchorLevelLimit", &Self::AnchorLevelLimit),
            Field("QuestsCooldown", &Self::QuestsCooldown),
            Field("QuestsRestrictions", &Self::QuestsRestrictions, Runtime::kReplace)};
    }
};

struct RegattaMissionsProfile {
    std::string Id;
    std::string Name;
    // The services' subject kind: 0 undefined, 1 group, 2 user.
    std::int32_t Subject = 0;
    std::optional<RegattaMissionsProfileSettings> Settings;

    RegattaMissionsProfile() = default;
    explicit RegattaMissionsProfile(const Quillbay::Services::Quests::QuestsProfile& profile);

    template <class Self = RegattaMissionsProfile>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("Name", &Self::Name),
                          Field("Subject", &Self::Subject), Field("Settings", &Self::Settings)};
    }
};

// How many more missions the player may take today.
struct RegattaMissionsStatus {
    std::int32_t MissionsLeft = 0;

    RegattaMissionsStatus() = default;

    explicit RegattaMissionsStatus(std::int32_t missionsLeft) : MissionsLeft(missionsLeft) {}

    explicit RegattaMissionsStatus(const Quillbay::Services::Quests::QuestsInfoModel& info);

    // One fewer, never below none.
    void DecreaseMissionsLeft() { MissionsLeft = MissionsLeft > 0 ? MissionsLeft - 1 : 0; }

    template <class Self = RegattaMissionsStatus>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("MissionsLeft", &Self::MissionsLeft)};
    }
};

}  // namespace Game::Regatta
