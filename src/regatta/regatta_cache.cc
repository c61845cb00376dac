/*
 * Decides whether the cached race data still belongs to the applied binding and the current season
 * state, and drops what does not. ValidateSettings compares the three binding names and empties
 * the cache on a change. RecalculateLocalSeasonData compares the cached Status with RunningState
 * and StateEndTime, so a fetched status must be stored in Status first; on a difference it clears
 * the season's entries, makes a new SeasonID and raises SeasonChanged. The mission and score
 * methods work on the cached list and page.
 */
#include "regatta/regatta_cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/saturating_math.h"
#include "regatta/regatta_mission.h"
#include "settings/regatta_settings.h"

// The file forms of two entries that are not records: the leaderboard page in its own JSON
// form, and a mission as its stored members (read back with its countdown set up again).
template <>
struct Runtime::DataConverter<Game::Leaderboards::LeaderboardRecordsList> {
    static void Write(DataWriter& writer, const Game::Leaderboards::LeaderboardRecordsList& list) {
        WriteValue(writer, ToRawValue(nlohmann::ordered_json::parse(list.ToJson())));
    }

    // The raw value is taken off the reader before it is interpreted. Content that FromJson
    // rejects with an exception then costs only this entry, which becomes an empty list, and the
    // exception does not stop the load.
    static void Read(DataReader& reader, Game::Leaderboards::LeaderboardRecordsList& list) {
        RawValue raw;
        ReadValue(reader, raw);
        try {
            list = Game::Leaderboards::LeaderboardRecordsList::FromJson(ToJson(raw).dump());
        } catch (const std::exception&) {
            list = {};
        }
    }
};

template <>
struct Runtime::DataConverter<Game::Regatta::RegattaMission> {
    static void Write(DataWriter& writer, const Game::Regatta::RegattaMission& mission) {
        WriteValue(writer, *mission.Record());
    }

    static void Read(DataReader& reader, Game::Regatta::RegattaMission& mission) {
        auto record = std::make_shared<Game::RegattaMissionRecord>();
        ReadValue(reader, *record);
        mission.Restore(std::move(record));
    }
};

namespace Game::Regatta {

// Must stay below the two specializations: C++ wants a specialization declared before its first
// use, and this class has fields of both types.
RUNTIME_RECORD_CONVERSIONS(RegattaCache)

namespace {

using Runtime::DateTime;
using Runtime::Guid;

constexpr const char* kLeaderboardPreference = "bw_dev_regattaLeaderboardName";
constexpr const char* kProfilePreference = "bw_dev_regattaMissionsProfileID";
constexpr const char* kStorePreference = "bw_dev_regattaStoreID";

DateTime EndOrLatest(const std::optional<DateTime>& end) {
    return end.value_or(DateTime::MaxValue());
}

}  // namespace

RegattaCache::RegattaCache() = default;

RegattaCache::~RegattaCache() {
    Dispose();
}

void RegattaCache::SetStoreID(std::string storeId) {
    if (!_storeID.empty() && !storeId.empty() && storeId != _storeID) {
        if (_clearStoreData) {
            _clearStoreData(_storeID);
        }
        Runtime::Console::Log("[RegattaCache] StoreID changed: " + _storeID + " -> " + storeId
                              + ", store cache was cleared!");
    }
    _storeID = std::move(storeId);
}

bool RegattaCache::HasServerBindings() const {
    // Without a provider entry the three names decide, just as for provider 0.
    if (RegattaProviderIdx && RegattaProviderIdx->Value == 1) {
        return true;
    }
    return !_leaderboardName.empty() && !_questsProfileID.empty() && !_storeID.empty();
}

// Outside the synchronizing state an update is allowed at any time, within it only from
// StateEndTime on. After a full clear that end is the smallest date, so the first update need not
// wait.
bool RegattaCache::CanUpdateRegattaStatus() const {
    return RunningState != RegattaRunningState::Synchronizing
           || StateEndTime <= TimeManager::UTCNow();
}

bool RegattaCache::ValidateSettings(const RegattaSettings& settings,
                                    std::optional<std::string_view> clanId, bool developmentBuild) {
    RegattaServerBinding binding;
    bool found = settings.TryGetServerBinding(clanId, binding);
    std::string leaderboard = binding.LeaderboardName.value_or("");
    std::string profile = binding.QuestsProfileID.value_or("");
    std::string store = binding.StoreID.value_or("");
    if (developmentBuild) {
        // Each preference falls back to the binding's own name, so one part can be replaced alone.
        leaderboard = Engine::PlayerPrefs::GetString(kLeaderboardPreference, leaderboard);
        profile = Engine::PlayerPrefs::GetString(kProfilePreference, profile);
        store = Engine::PlayerPrefs::GetString(kStorePreference, store);
        found = !leaderboard.empty() && !profile.empty() && !store.empty();
    }
    // Equal names keep the cache only if a binding was found or the cache holds no complete one.
    // With nothing found, empty names held and the services' provider, a repeated call therefore
    // returns false.
    if ((found || !HasServerBindings()) && leaderboard == _leaderboardName
        && profile == _questsProfileID && store == _storeID) {
        return false;
    }
    Runtime::Console::Log("Regatta settings changed, clearing cache || was: LB:" + _leaderboardName
                          + " / QP:" + _questsProfileID + " / ST:" + _storeID
                          + ", now: LB:" + leaderboard + " / QP:" + profile + " / ST:" + store);
    ClearData(false);
    _leaderboardName = std::move(leaderboard);
    _questsProfileID = std::move(profile);
    SetStoreID(std::move(store));
    return true;
}

// Account, provider, notifications, binding and the last active, tracked and ended season ids
// survive both kinds of clear. With keepRegattaStatus the current season's state, end and id stay
// as well.
void RegattaCache::ClearData(bool keepRegattaStatus) {
    Runtime::Console::Log(
        Runtime::Format("Clearing regatta data || keepRegattaStatus: {0}", keepRegattaStatus));
    MissionsStatus.reset();
    MissionsProfile.reset();
    LeaderboardRecords.reset();
    LeaderboardScoresSeen.reset();
    MissionsList.reset();
    ProgressData.reset();
    if (keepRegattaStatus) {
        return;
    }
    RaceMetadata.reset();
    Status.reset();
    SeasonID = Guid::Empty();
    RunningState = RegattaRunningState::Synchronizing;
    StateEndTime = DateTime::MinValue();
    LastExpiredMissionID.reset();
    LastReadyToCompleteMissionID.reset();
}

DateTime RegattaCache::GetSeasonEndTime(const RegattaStatus& status) const {
    const std::optional<DateTime> metadataEnd =
        RaceMetadata ? RaceMetadata->Value.EndTime : std::nullopt;
    // Checked apart, because with both ends missing the minimum below would give the largest date.
    if (!status.StateEndTime && !metadataEnd) {
        return DateTime::MinValue();
    }
    return std::min(EndOrLatest(status.StateEndTime), EndOrLatest(metadataEnd));
}

bool RegattaCache::IsTheSameSeason(const std::optional<RegattaStatus>& status) const {
    if (!status || status->RegattaState() != RunningState) {
        return false;
    }
    // The computed end is compared, not the status's own, so a changed end in the metadata alone
    // also makes a new season state.
    return GetSeasonEndTime(*status) == StateEndTime;
}

bool RegattaCache::IsLateSeasonTick(const RegattaStatus& status) const {
    return RunningState == RegattaRunningState::Synchronizing
           && GetSeasonEndTime(status) <= TimeManager::UTCNow();
}

bool RegattaCache::RecalculateLocalSeasonData() {
    if (!Status || IsTheSameSeason(Status->Value) || IsLateSeasonTick(Status->Value)) {
        return false;
    }
    const RegattaStatus status = Status->Value;
    // Has to keep the metadata, which GetSeasonEndTime reads on the next line.
    ClearData(true);
    StateEndTime = GetSeasonEndTime(status);
    RunningState = status.RegattaState();
    const Guid old = SeasonID;
    SeasonID = Guid::NewGuid();
    // Other states leave this id alone, so during a pause it still names the season played before,
    // for MarkLastSeasonAsTracked.
    if (RunningState == RegattaRunningState::ActiveSeason) {
        LastActiveSeasonID = SeasonID;
    }
    Runtime::Console::Log(Runtime::Format("Season changed: {0} ({1} -> {2})",
                                          Runtime::EnumName(RunningState), old.ToString(),
                                          SeasonID.ToString()));
    // Raised last, so a listener that reads the cache finds the new state, end and ids already
    // set.
    SeasonChanged.Raise(RunningState, old, SeasonID, status.CanUserCompete);
    return true;
}

void RegattaCache::StartSynchronizingState(float interseasonSyncDelay) {
    RunningState = RegattaRunningState::Synchronizing;
    // The delay is in seconds and the addition in minutes: 90 gives 1.5. NaN counts as no wait.
    const double seconds = std::isnan(interseasonSyncDelay) ? 0.0 : interseasonSyncDelay;
    StateEndTime = Tarn::DateTimeUtils::SaturatingAddMinutes(TimeManager::UTCNow(), seconds / 60.0);
}

// Ends the wait but not the state: CanUpdateRegattaStatus allows an update from now on, while
// RunningState stays Synchronizing until a status of a new season state is found.
void RegattaCache::EnsureSynchronizingStateEnded() {
    if (RunningState == RegattaRunningState::Synchronizing) {
        StateEndTime = TimeManager::UTCNow();
    }
}

void RegattaCache::MarkLastSeasonAsTracked() {
    LastTrackedSeasonID = LastActiveSeasonID;
    LastTrackedSeasonEndTime = StateEndTime;
}

void RegattaCache::ClearLastTrackedSeason() {
    LastTrackedSeasonID = Guid::Empty();
    LastTrackedSeasonEndTime = DateTime::MinValue();
}

void RegattaCache::MarkCurrentMissionAsExpired(std::optional<std::string> activeMissionId) {
    LastExpiredMissionID = std::move(activeMissionId);
}

void RegattaCache::MarkCurrentMissionAsReadyToComplete(std::optional<std::string> activeMissionId) {
    LastReadyToCompleteMissionID = std::move(activeMissionId);
}

void RegattaCache::UpdateCachedRecordsWithSeenScores() {
    if (!LeaderboardRecords || LeaderboardRecords->Value.IsEmptyOrAllZero()
        || !LeaderboardScoresSeen || LeaderboardScoresSeen->Value.empty()) {
        return;
    }
    for (const auto& record : LeaderboardRecords->Value.RecordsTyped()) {
        if (!record || record->IsEmpty()) {
            continue;
        }
        const auto seen = LeaderboardScoresSeen->Value.find(record->OwnerId());
        if (seen != LeaderboardScoresSeen->Value.end()) {
            // Changes the record in the cached page itself, as the page holds pointers. An owner
            // without a saved score keeps the value the record had.
            record->SetScoreSeen(seen->second);
        }
    }
}

void RegattaCache::SaveCurrentScoresAsSeen() {
    if (!LeaderboardRecords || LeaderboardRecords->Value.IsEmptyOrAllZero()) {
        LeaderboardScoresSeen.reset();
        return;
    }
    std::map<std::string, std::int32_t> seen;
    for (const auto& record : LeaderboardRecords->Value.RecordsTyped()) {
        if (record && !record->IsEmpty()) {
            // The map replaces the old one whole, so owners no longer on the page are forgotten.
            // Scores are 64-bit and the map's values 32-bit, hence the limit.
            seen[record->OwnerId()] = Runtime::SaturateToInt32(record->ScoreNum());
        }
    }
    LeaderboardScoresSeen = Sunmeadow::Cache::CachedValue(std::move(seen));
}

bool RegattaCache::HasUnseenOngoingReward(std::int64_t score, std::string_view clanId) const {
    const RegattaLeagueConfig* league = GetCurrentLeagueConfig();
    if (!league || !league->OngoingRewards || league->OngoingRewards->empty()) {
        return false;
    }
    const std::vector<RegattaReward>& rewards = *league->OngoingRewards;
    const auto own = LeaderboardRecords && !clanId.empty()
                         ? LeaderboardRecords->Value.GetRecordByOwnerId(clanId)
                         : nullptr;
    if (own) {
        std::int64_t seen = 0;
        if (LeaderboardScoresSeen) {
            const auto found = LeaderboardScoresSeen->Value.find(own->OwnerId());
            seen = found != LeaderboardScoresSeen->Value.end() ? found->second : 0;
        }
        const std::int64_t current = own->ScoreNum();
        // With targets 200 and 900 and a score of 250, nothing seen yet gives true, as 200 lies
        // above 0 and not above 250. Once 250 is saved as seen, the answer is false until 900 is
        // reached.
        return std::ranges::any_of(rewards, [&](const RegattaReward& reward) {
            return reward.Target <= current && reward.Target > seen;
        });
    }
    if (score <= 0) {
        return false;
    }
    // The targets need not be sorted, and the list is known not to be empty, so the result can be
    // dereferenced.
    const auto lowest = std::ranges::min_element(rewards, {}, &RegattaReward::Target);
    return score >= lowest->Target;
}

const RegattaLeagueConfig* RegattaCache::GetCurrentLeagueConfig() const {
    if (!Status || !RaceMetadata) {
        return nullptr;
    }
    return RaceMetadata->Value.League(Status->Value.OwnerLeague);
}

bool RegattaCache::TryGetMission(std::string_view missionId,
                                 std::shared_ptr<RegattaMission>& mission, int& index) const {
    // Cleared first, so a failed search does not leave the caller's earlier mission or index.
    mission.reset();
    index = -1;
    if (!MissionsList) {
        return false;
    }
    const Missions& missions = MissionsList->Value;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // A mission without an id matches nothing, not even an empty missionId.
        if (missions[i] && missions[i]->Record()->Id == missionId) {
            mission = missions[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool RegattaCache::TryRemoveMission(std::string_view missionId) {
    std::shared_ptr<RegattaMission> mission;
    int index = -1;
    if (!TryGetMission(missionId, mission, index)) {
        return false;
    }
    MissionsList->Value.erase(MissionsList->Value.begin() + index);
    return true;
}

bool RegattaCache::TryInjectActiveMission(const std::shared_ptr<RegattaMission>& mission) {
    if (!MissionsList || !mission) {
        return false;
    }
    std::shared_ptr<RegattaMission> listed;
    int index = -1;
    if (TryGetMission(mission->Record()->Id.value_or(""), listed, index)) {
        if (listed == mission) {
            return false;
        }
        // Another object under the same id is disposed and replaced in its place, which keeps the
        // list's order.
        listed->Dispose();
        MissionsList->Value[static_cast<std::size_t>(index)] = mission;
        return true;
    }
    Missions& missions = MissionsList->Value;
    // Inserts before the first mission whose state ranks above Cooldown, or at the end when there
    // is none. This leans on the numeric order of State, so reordering that enum moves the
    // insertion point.
    const auto held = std::ranges::find_if(missions, [](const auto& listedMission) {
        return listedMission
               && static_cast<std::int32_t>(listedMission->GetMissionState())
                      > static_cast<std::int32_t>(RegattaMission::State::Cooldown);
    });
    missions.insert(held, mission);
    return true;
}

// Also run by the destructor, so it must bear being repeated. The cached entries remain.
void RegattaCache::Dispose() {
    _leaderboardName.clear();
    _questsProfileID.clear();
    _storeID.clear();
    SeasonChanged.Clear();
}

}  // namespace Game::Regatta
