/*
 * Turns the publisher services' leaderboard and quest models into the game's own records, and
 * reads records back from JSON text. Conversion runs top down: a board builds its leagues, a
 * league its division data and reward lists, and a reward parses its bundle out of the JSON text
 * carried inside the model. An empty league list, reward list or bundle text becomes nullopt
 * rather than an empty value, so code that uses these members has to test the optional first.
 */
#include "regatta/regatta_records.h"

#include "backend/publisher/nakama_leaderboards_extensions.h"
#include "backend/publisher/nakama_quests_extensions.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/json_codec.h"

namespace Game::Regatta {
namespace {

// The bundle of a reward's JSON object text; none for an absent or unreadable one.
std::optional<Rewards> BundleOf(const std::string& json) {
    Rewards bundle;
    // A failed read can leave the bundle partly filled. It is a local that is dropped here, so a
    // half-read reward never gets out.
    if (json.empty() || !TryReadRecord(json, Runtime::RecordRef(bundle))) {
        return std::nullopt;
    }
    return bundle;
}

// Serves both score and place rewards: emplace_back picks the RegattaReward constructor for the
// model's type. Order and count are kept, so a reward with unreadable JSON stays in the list with
// its target and no bundle.
template <class Model>
std::optional<std::vector<RegattaReward>> RewardsOf(const std::vector<Model>& models) {
    if (models.empty()) {
        return std::nullopt;
    }
    std::vector<RegattaReward> rewards;
    rewards.reserve(models.size());
    for (const Model& model : models) {
        rewards.emplace_back(model);
    }
    return rewards;
}

std::string TimeText(const std::optional<Runtime::DateTime>& time) {
    return time ? RegattaTimeText(*time) : "none";
}

}  // namespace

// Cutting at 19 characters drops the fraction of a second and any zone suffix without rounding: a
// time of day of 09:30:59.9 ends as 09:30:59.
std::string RegattaTimeText(Runtime::DateTime time) {
    // The round-trip form's date and time of day: "yyyy-MM-ddTHH:mm:ss" with a blank for the T.
    std::string text = time.ToString("o").substr(0, 19);
    // Index 10 is the T, right after the ten characters of yyyy-MM-dd. The size test keeps the
    // write inside the string.
    if (text.size() > 10) {
        text[10] = ' ';
    }
    return text;
}

RUNTIME_ENUM_MEMBERS(RegattaRunningState, ActiveSeason, Synchronizing, MidSeasonPause)

bool TryReadRecord(std::string_view json, Runtime::RecordRef record) {
    // Only InvalidDataException counts as unreadable text; any other exception passes on to the
    // caller.
    try {
        return Runtime::PopulateFromJsonText(json, record);
    } catch (const Runtime::InvalidDataException&) {
        return false;
    }
}

RegattaRunningState ToRegattaRunningState(Services::LeaderboardRunningState state) {
    return state == Services::LeaderboardRunningState::Running
               ? RegattaRunningState::ActiveSeason
               : RegattaRunningState::MidSeasonPause;
}

// The parameters are not in member order, and several neighbours are bools, so swapped arguments
// would still compile. The running state is kept as its plain number, which lets a state the enum
// does not name be stored unchanged.
RegattaStatus::RegattaStatus(Services::LeaderboardRunningState runningState,
                             std::int32_t ownerLeague, bool isGroupCompeting, bool canUserCompete,
                             std::optional<Runtime::DateTime> stateEndTime, bool isReceivingReward,
                             std::int32_t ownerBucket)
    : RunningState(static_cast<std::int32_t>(runningState))
    , OwnerLeague(ownerLeague)
    , OwnerBucket(ownerBucket)
    , IsGroupCompeting(isGroupCompeting)
    , IsReceivingReward(isReceivingReward)
    , CanUserCompete(canUserCompete)
    , StateEndTime(stateEndTime) {}

RegattaStatus::RegattaStatus(const Services::LeaderboardAndOwnerState& state)
    : RegattaStatus(state.RunningState, state.OwnerLeague, state.IsGroupCompeting,
                    state.CanUserCompete, state.StateEndTime, state.IsReceivingReward,
                    state.OwnerBucket) {}

// Works from the stored number on each call, so a status read from JSON answers like one built
// from the server's state. A stored 2 gives ActiveSeason, while 5, or the 0 of a default record,
// gives MidSeasonPause; Synchronizing never comes out of here.
RegattaRunningState RegattaStatus::RegattaState() const {
    return ToRegattaRunningState(static_cast<Services::LeaderboardRunningState>(RunningState));
}

std::string RegattaStatus::ToString() const {
    return Runtime::Format("RunningState: {0}, OwnerLeague: {1}, OwnerBucket: {2}, "
                           "IsGroupCompeting: {3}, IsReceivingReward: {4}, CanUserCompete: {5}, "
                           "StateEndTime: {6}",
                           RunningState, OwnerLeague, OwnerBucket, IsGroupCompeting,
                           IsReceivingReward, CanUserCompete, TimeText(StateEndTime));
}

// Score and place both land in Target, so only the list that holds a reward tells which of the two
// it means.
RegattaReward::RegattaReward(const Services::ScoreRewardModel& reward)
    : RegattaReward(reward.Score, BundleOf(reward.Reward)) {}

RegattaReward::RegattaReward(const Services::PlaceRewardModel& reward)
    : RegattaReward(reward.Place, BundleOf(reward.Reward)) {}

RegattaDivisionData::RegattaDivisionData(const Services::DivisionsModel& divisions)
    : RegattaDivisionData(divisions.Number, divisions.PlayersNumber) {}

RegattaLeagueConfig::RegattaLeagueConfig(const Services::LeagueModel& league)
    : Divisions(league.Divisions)
    , PromoteNumber(league.PromoteNumber)
    , DemoteNumber(league.DemoteNumber)
    , RewardTop(league.RewardTop)
    , OngoingRewards(RewardsOf(league.ScoreRewards))
    , FinalRewards(RewardsOf(league.PlaceRewards)) {}

LeaderboardMetadata::LeaderboardMetadata(std::string name,
                                         std::optional<std::vector<RegattaLeagueConfig>> leagues,
                                         std::optional<Runtime::DateTime> startTime,
                                         std::optional<Runtime::DateTime> endTime)
    : Id(Runtime::Guid::NewGuid().ToString())
    , Name(std::move(name))
    , StartTime(startTime)
    , EndTime(endTime)
    , Leagues(std::move(leagues)) {}

LeaderboardMetadata::LeaderboardMetadata(const Services::LeaderboardModel& board)
    : Id(board.Id)
    , Name(board.Name)
    , StartTime(board.StartTime)
    , EndTime(board.EndTime) {
    // The services' order is kept, because a status's OwnerLeague is an index into this list.
    if (!board.Leagues.empty()) {
        Leagues.emplace();
        for (const Services::LeagueModel& league : board.Leagues) {
            Leagues->emplace_back(league);
        }
    }
}

const RegattaLeagueConfig* LeaderboardMetadata::League(std::int32_t index) const {
    // A clan without a league has a negative index, so that is an ordinary case and not an error.
    // With two leagues, 0 and 1 are found and 2 gives nullptr.
    if (!Leagues || index < 0 || static_cast<std::size_t>(index) >= Leagues->size()) {
        return nullptr;
    }
    // Points into this record's own vector, so the result is good only while the metadata lives
    // and Leagues is not replaced or resized.
    return &(*Leagues)[static_cast<std::size_t>(index)];
}

std::string LeaderboardMetadata::ToString() const {
    return Runtime::Format("Id: {0}, Name: {1}, StartTime: {2}, EndTime: {3}, Leagues: {4}", Id,
                           Name, TimeText(StartTime), TimeText(EndTime),
                           Leagues ? std::to_string(Leagues->size()) : "none");
}

// This constructor always fills Settings, while a default-made profile has none. The nested values
// go in by position and must follow the field order of RegattaMissionsProfileSettings;
// AnchorLevelLimit and QuestsCooldown have the same type and would swap unnoticed.
RegattaMissionsProfile::RegattaMissionsProfile(
    const Quillbay::Services::Quests::QuestsProfile& profile)
    : Id(profile.Id)
    , Name(profile.Name)
    , Subject(static_cast<std::int32_t>(profile.Subject))
    , Settings(RegattaMissionsProfileSettings{
          profile.Settings.MainLeaderboardId, profile.Settings.SecondaryLeaderboardIds,
          profile.Settings.TimeToResetDailyLimits, profile.Settings.AnchorLevelLimit,
          profile.Settings.QuestsCooldown, profile.Settings.QuestsRestrictions}) {}

RegattaMissionsStatus::RegattaMissionsStatus(
    const Quillbay::Services::Quests::QuestsInfoModel& info)
    : MissionsLeft(info.QuestsLeft) {}

}  // namespace Game::Regatta
