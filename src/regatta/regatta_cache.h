#pragma once

// The race's memory on the device ("regatta-cache.json", plain JSON): the last known race
// metadata, status, missions, missions profile, daily status and leaderboard page, each with
// when it was fetched and how long it stays fresh; the game's own bookkeeping of season states,
// of scores already shown and of analytics already sent; and the server binding applied. The
// race manager owns the one instance; a fresh status of a new season state is announced by
// SeasonChanged.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "regatta/cached_value.h"
#include "regatta/regatta_records.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game {
class RegattaSettings;
}

namespace Game::Regatta {

class RegattaMission;

class RegattaCache {
public:
    static constexpr const char* kFileName = "regatta-cache.json";

    template <class T>
    using Cached = std::optional<Sunmeadow::Cache::CachedValue<T>>;
    template <class T>
    using Timed = std::optional<Sunmeadow::Cache::CachedTimedValue<T>>;
    template <class T>
    using Tagged = std::optional<Sunmeadow::Cache::CachedETagValue<T>>;
    using Missions = std::vector<std::shared_ptr<RegattaMission>>;

    // The state entered, the season ids before and after, whether the player could compete.
    Runtime::Event<RegattaRunningState, Runtime::Guid, Runtime::Guid, bool> SeasonChanged;

    Cached<UserAccountData> Account;
    // 0 the services' provider, 1 the local race.
    Cached<std::int32_t> RegattaProviderIdx;
    Tagged<LeaderboardMetadata> RaceMetadata;
    Timed<RegattaStatus> Status;
    Timed<RegattaMissionsStatus> MissionsStatus;
    Timed<RegattaMissionsProfile> MissionsProfile;
    Timed<Leaderboards::LeaderboardRecordsList> LeaderboardRecords;
    Cached<std::map<std::string, std::int32_t>> LeaderboardScoresSeen;
    Timed<Missions> MissionsList;
    Cached<RegattaProgressData> ProgressData;
    Cached<NotificationData> Notifications;
    Runtime::Guid SeasonID;
    RegattaRunningState RunningState = RegattaRunningState::Synchronizing;
    // The smallest date-time for no end.
    Runtime::DateTime StateEndTime;
    Runtime::Guid LastActiveSeasonID;
    Runtime::Guid LastTrackedSeasonID;
    Runtime::DateTime LastTrackedSeasonEndTime;
    std::optional<std::string> LastExpiredMissionID;
    std::optional<std::string> LastReadyToCompleteMissionID;
    Runtime::Guid LastEndedSeasonID;

    RegattaCache();
    ~RegattaCache();

    RegattaCache(const RegattaCache&) = delete;
    RegattaCache& operator=(const RegattaCache&) = delete;

    const std::string& LeaderboardName() const { return _leaderboardName; }

    const std::string& QuestsProfileID() const { return _questsProfileID; }

    const std::string& StoreID() const { return _storeID; }

    // A change from one non-empty store id to another clears the old store's saved purchases
    // through the clearer; a store id that goes empty clears nothing.
    void SetStoreID(std::string storeId);

    // What clears a themed store's saved purchases; none clears nothing.
    void SetStoreDataClearer(std::function<void(const std::string&)> clearer) {
        _clearStoreData = std::move(clearer);
    }

    // The local race needs no binding; otherwise all three parts are needed.
    bool HasServerBindings() const;
    bool CanUpdateRegattaStatus() const;

    // Applies the clan's binding (development builds take the developer preferences over it);
    // true when it changed and the cache was cleared.
    bool ValidateSettings(const RegattaSettings& settings, std::optional<std::string_view> clanId,
                          bool developmentBuild);
    void ClearData(bool keepRegattaStatus);
    // A new season state from the cached status; true when one was found.
    bool RecalculateLocalSeasonData();
    bool IsTheSameSeason(const std::optional<RegattaStatus>& status) const;
    // While the race synchronizes, a status whose season end is not after now: the server's late
    // tick of the season that ended, which starts no new one.
    [[nodiscard]] bool IsLateSeasonTick(const RegattaStatus& status) const;
    // The earlier of the status's and the metadata's ends; the smallest date-time for neither.
    Runtime::DateTime GetSeasonEndTime(const RegattaStatus& status) const;
    void StartSynchronizingState(float interseasonSyncDelay);
    void EnsureSynchronizingStateEnded();

    void MarkSeasonAsSeenEnded(Runtime::Guid seasonId) { LastEndedSeasonID = seasonId; }

    void MarkLastSeasonAsTracked();
    void ClearLastTrackedSeason();
    void MarkCurrentMissionAsExpired(std::optional<std::string> activeMissionId);
    void MarkCurrentMissionAsReadyToComplete(std::optional<std::string> activeMissionId);

    void UpdateCachedRecordsWithSeenScores();
    void SaveCurrentScoresAsSeen();
    // Whether an ongoing reward of the current league was reached and not yet shown; `score`
    // serves when the page lacks the clan's record.
    [[nodiscard]] bool HasUnseenOngoingReward(std::int64_t score, std::string_view clanId) const;
    const RegattaLeagueConfig* GetCurrentLeagueConfig() const;

    [[nodiscard]] bool TryGetMission(std::string_view missionId,
                                     std::shared_ptr<RegattaMission>& mission, int& index) const;
    [[nodiscard]] bool TryRemoveMission(std::string_view missionId);
    [[nodiscard]] bool TryInjectActiveMission(const std::shared_ptr<RegattaMission>& mission);

    // Forgets the binding and every season listener; the stores' data stays.
    void Dispose();

    template <class Self = RegattaCache>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{
            Field("Account", &Self::Account),
            Field("RegattaProviderIdx", &Self::RegattaProviderIdx),
            Field("RaceMetadata", &Self::RaceMetadata),
            Field("RegattaStatus", &Self::Status),
            Field("MissionsStatus", &Self::MissionsStatus),
            Field("MissionsProfile", &Self::MissionsProfile),
            Field("LeaderboardRecords", &Self::LeaderboardRecords),
            Field("LeaderboardScoresSeen", &Self::LeaderboardScoresSeen),
            Field("Missions", &Self::MissionsList),
            Field("RegattaProgressData", &Self::ProgressData),
            Field("NotificationData", &Self::Notifications),
            Field("SeasonID", &Self::SeasonID),
            Field("RunningState", &Self::RunningState),
            Field("StateEndTime", &Self::StateEndTime),
            Field("LastActiveSeasonID", &Self::LastActiveSeasonID),
            Field("LastTrackedSeasonID", &Self::LastTrackedSeasonID),
            Field("LastTrackedSeasonEndTime", &Self::LastTrackedSeasonEndTime),
            Field("LastExpiredMissionID", &Self::LastExpiredMissionID),
            Field("LastReadyToCompleteMissionID", &Self::LastReadyToCompleteMissionID),
            Field("LeaderboardName", &Self::_leaderboardName),
            Field("QuestsProfileID", &Self::_questsProfileID),
            Field("StoreID", &Self::_storeID),
            Field("LastEndedSeasonID", &Self::LastEndedSeasonID)};
    }

private:
    std::string _leaderboardName;
    std::string _questsProfileID;
    std::string _storeID;
    std::function<void(const std::string&)> _clearStoreData;
};

// Read and written in regatta_cache.cc, where its entries' file forms are.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaCache);

}  // namespace Game::Regatta
