/*
 * Runs the race cache against a clock set by hand, in test folders and with the console log
 * captured. The fixture reads three server bindings, applies none of them, and records the store
 * ids the clearer is given. Most tests then fill the cache through its public fields and call the
 * methods under test, moving the clock where an entry has to grow stale. The last test goes
 * through the file provider and reads the cache back from disk.
 */
#include "regatta/regatta_cache.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "host/storage/json_file_provider.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "regatta/regatta_mission.h"
#include "save/save_test_support.h"
#include "settings/regatta_settings.h"

namespace Game::Regatta {
namespace {

using Runtime::DateTime;
using Runtime::Guid;
using Sunmeadow::Cache::CachedETagValue;
using Sunmeadow::Cache::CachedTimedValue;
using Sunmeadow::Cache::CachedValue;

constexpr std::int32_t kCacheNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

DateTime CacheTime(std::int64_t seconds) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(kCacheNow + seconds));
}

// The state goes in as its number; the tests below show 2 read as ActiveSeason and 5 as
// MidSeasonPause. Without an end the metadata's end decides.
RegattaStatus StatusOf(int runningState, std::optional<DateTime> end, bool canCompete = true) {
    RegattaStatus status;
    status.RunningState = runningState;
    status.StateEndTime = end;
    status.CanUserCompete = canCompete;
    return status;
}

class RegattaCacheTest : public Testing::MissionsTest {
protected:
    RegattaCacheTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        SetClock(0);
        // The first binding names no clans and serves c1; c2 and c3 have their own, and c3's lacks
        // a store. That gives a plain binding, a change of store and an incomplete binding.
        Read(R"({"_abConfigs": [{"_leaderboardName": "lb", "_questsProfileID": "qp",
                                 "_storeID": "st"},
                                {"_leaderboardName": "lb2", "_questsProfileID": "qp2",
                                 "_storeID": "st2", "_clansAllowedToParticipate": ["c2"]},
                                {"_leaderboardName": "lb3", "_questsProfileID": "qp3",
                                 "_clansAllowedToParticipate": ["c3"]}]})");
        cache.SetStoreDataClearer([this](const std::string& id) { clearedStores.push_back(id); });
    }

    static void SetClock(std::int64_t seconds) {
        // The sum is 64-bit and the clock 32-bit, so offsets must stay below about 380 million
        // seconds.
        TimeManager::SetUnixTimestamp(static_cast<std::int32_t>(kCacheNow + seconds));
        TimeManager::LoadSavedTime();
    }

    void Read(std::string_view json) {
        // ASSERT_TRUE returns from its function and so cannot stand in the constructor. A failure
        // here ends only this helper; the constructor goes on.
        ASSERT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(settings)));
    }

    // A cache holding one of each entry the clears drop or keep.
    void Fill() {
        cache.Account = CachedValue(UserAccountData{"me"});
        cache.RegattaProviderIdx = CachedValue<std::int32_t>(0);
        cache.RaceMetadata = CachedETagValue<LeaderboardMetadata>({}, 300, "tag");
        cache.Status = CachedTimedValue(StatusOf(2, CacheTime(100)), 60);
        cache.MissionsStatus = CachedTimedValue(RegattaMissionsStatus(3), 60);
        cache.MissionsProfile = CachedTimedValue(RegattaMissionsProfile(), 60);
        cache.MissionsList = CachedTimedValue(RegattaCache::Missions{}, 60);
        cache.ProgressData = CachedValue(RegattaProgressData{2});
        // One new id shared by the season fields, and another for each call, so that a test can
        // see which fields a clear has touched.
        cache.SeasonID = cache.LastActiveSeasonID = cache.LastEndedSeasonID = Guid::NewGuid();
        cache.LastTrackedSeasonID = cache.SeasonID;
        cache.RunningState = RegattaRunningState::ActiveSeason;
        cache.LastExpiredMissionID = "old";
    }

    Engine::ScopedTestFolders folders;
    RegattaSettings settings;
    RegattaCache cache;
    // Destroyed before the cache whose clearer writes to it. This relies on the cache's destructor
    // emptying the store id without calling the clearer.
    std::vector<std::string> clearedStores;
    Runtime::ConsoleCapture console;
};

// Walks one cache through a first binding, the same again, another clan's, an incomplete one and
// none, so each step starts from the names the last one left.
TEST_F(RegattaCacheTest, ABindingChangeClearsTheCacheAndEqualValuesLeaveItAlone) {
    EXPECT_TRUE(cache.ValidateSettings(settings, "c1", false));
    EXPECT_EQ(cache.LeaderboardName(), "lb");
    EXPECT_EQ(cache.StoreID(), "st");
    EXPECT_TRUE(cache.HasServerBindings());

    Fill();
    EXPECT_FALSE(cache.ValidateSettings(settings, "c1", false));
    EXPECT_TRUE(cache.MissionsStatus);

    EXPECT_TRUE(cache.ValidateSettings(settings, "c2", false));
    EXPECT_FALSE(cache.MissionsStatus);
    EXPECT_FALSE(cache.Status);
    EXPECT_EQ(cache.QuestsProfileID(), "qp2");
    // Only the change from st to st2 counts: at the first binding there was no old store to clear.
    EXPECT_EQ(clearedStores, (std::vector<std::string>{"st"}));
    bool logged = false;
    for (const std::string& message : console.Messages()) {
        logged |= message
                  == "Regatta settings changed, clearing cache || was: LB:lb / QP:qp / "
                     "ST:st, now: LB:lb2 / QP:qp2 / ST:st2";
    }
    EXPECT_TRUE(logged);

    // A binding without a store: applied, the old store's purchases kept, and no complete
    // binding any more.
    EXPECT_TRUE(cache.ValidateSettings(settings, "c3", false));
    EXPECT_EQ(cache.StoreID(), "");
    EXPECT_EQ(clearedStores.size(), 1u);
    EXPECT_FALSE(cache.HasServerBindings());

    // No binding at all for a cache that had one clears it.
    RegattaSettings none;
    ASSERT_TRUE(cache.ValidateSettings(settings, "c2", false));
    Fill();
    EXPECT_TRUE(cache.ValidateSettings(none, "c2", false));
    EXPECT_FALSE(cache.MissionsStatus);
    EXPECT_EQ(cache.LeaderboardName(), "");
    // The names are empty by now and HasServerBindings is false, so the same empty answer is no
    // change.
    EXPECT_FALSE(cache.ValidateSettings(none, "c2", false));
}

TEST_F(RegattaCacheTest, DevelopmentPreferencesReplaceTheBinding) {
    Engine::PlayerPrefs::SetString("bw_dev_regattaLeaderboardName", "dev_lb");
    Engine::PlayerPrefs::SetString("bw_dev_regattaStoreID", "dev_st");
    // The profile preference is not set, so that part comes from the first binding; all three
    // names are then filled and count as a binding.
    EXPECT_TRUE(cache.ValidateSettings(settings, "c1", true));
    EXPECT_EQ(cache.LeaderboardName(), "dev_lb");
    EXPECT_EQ(cache.QuestsProfileID(), "qp");
    EXPECT_EQ(cache.StoreID(), "dev_st");
}

TEST_F(RegattaCacheTest, AClearKeepsTheAccountBindingAndPastSeasonsAndAFullOneTheStatusToo) {
    ASSERT_TRUE(cache.ValidateSettings(settings, "c1", false));
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        // Filled anew in each round, because a clear empties the entries and the second round
        // needs its own season id.
        Fill();
        const Guid season = cache.SeasonID;
        cache.ClearData(keep);
        EXPECT_FALSE(cache.MissionsStatus || cache.MissionsProfile || cache.MissionsList
                     || cache.ProgressData || cache.LeaderboardScoresSeen);
        EXPECT_EQ(cache.Status.has_value(), keep);
        EXPECT_EQ(cache.RaceMetadata.has_value(), keep);
        EXPECT_EQ(cache.SeasonID == season, keep);
        EXPECT_EQ(cache.RunningState,
                  keep ? RegattaRunningState::ActiveSeason : RegattaRunningState::Synchronizing);
        EXPECT_EQ(cache.LastExpiredMissionID.has_value(), keep);
        EXPECT_TRUE(cache.Account && cache.RegattaProviderIdx);
        EXPECT_EQ(cache.LastActiveSeasonID, season);
        EXPECT_EQ(cache.LastEndedSeasonID, season);
        EXPECT_EQ(cache.LeaderboardName(), "lb");
    }
}

TEST_F(RegattaCacheTest, ANewSeasonStateIsFoundOnlyWhenTheStateOrItsEndDiffers) {
    std::vector<std::tuple<RegattaRunningState, Guid, Guid, bool>> changes;
    cache.SeasonChanged.Add([&](RegattaRunningState state, Guid old, Guid now, bool compete) {
        changes.emplace_back(state, old, now, compete);
    });
    EXPECT_FALSE(cache.RecalculateLocalSeasonData());  // no status

    cache.Status = CachedTimedValue(StatusOf(2, CacheTime(100), false), 60);
    // The cache starts as Synchronizing, but the end lies 100 seconds ahead, so this is not a late
    // tick.
    EXPECT_TRUE(cache.RecalculateLocalSeasonData());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(std::get<0>(changes[0]), RegattaRunningState::ActiveSeason);
    EXPECT_EQ(std::get<1>(changes[0]), Guid::Empty());
    EXPECT_EQ(std::get<2>(changes[0]), cache.SeasonID);
    EXPECT_FALSE(std::get<3>(changes[0]));
    EXPECT_EQ(cache.LastActiveSeasonID, cache.SeasonID);
    EXPECT_EQ(cache.StateEndTime, CacheTime(100));

    // Other fields change nothing; another end or state is a new state.
    RegattaStatus other = StatusOf(2, CacheTime(100));
    // CanUserCompete differs as well, now true and before false; neither it nor the league takes
    // part in the comparison.
    other.OwnerLeague = 4;
    cache.Status = CachedTimedValue(other, 60);
    EXPECT_FALSE(cache.RecalculateLocalSeasonData());
    const Guid active = cache.SeasonID;
    // Same end, other state: that alone makes a new season id, while the last active one stays
    // with the season before.
    cache.Status = CachedTimedValue(StatusOf(5, CacheTime(100)), 60);
    EXPECT_TRUE(cache.RecalculateLocalSeasonData());
    EXPECT_EQ(cache.RunningState, RegattaRunningState::MidSeasonPause);
    EXPECT_EQ(cache.LastActiveSeasonID, active);
    EXPECT_NE(cache.SeasonID, active);
    EXPECT_TRUE(cache.Status);  // kept through the season's clear
}

// While the race synchronizes after a season, a status whose end is not after now is the server's
// late tick of that season: no new season; a later end or another state is one.
TEST_F(RegattaCacheTest, WhileSynchronizingAStatusPastItsEndStartsNoNewSeason) {
    struct Case {
        const char* what;
        int runningState;
        std::optional<std::int64_t> endSeconds;
        bool lateTick;
    };

    int changes = 0;
    cache.SeasonChanged.Add([&](RegattaRunningState, Guid, Guid, bool) { ++changes; });
    // The end is compared with now by less-or-equal, so -10 and 0 are late and 3600 is not. No
    // end, with no metadata in the cache either, becomes the smallest date and is late too.
    for (const Case& each :
         {Case{"the ended season's tick", 2, -10, true},
          Case{"a tick at this very second", 2, 0, true},
          Case{"no end at all", 2, std::nullopt, true}, Case{"the next season", 2, 3600, false},
          Case{"a pause", 1, 3600, false}}) {
        SCOPED_TRACE(each.what);
        cache.RunningState = RegattaRunningState::ActiveSeason;
        cache.StateEndTime = CacheTime(-20);
        // A delay of 0 makes the wait end now and puts each round back to Synchronizing, which the
        // rounds that find a season have left.
        cache.StartSynchronizingState(0);
        const RegattaStatus status = StatusOf(
            each.runningState,
            each.endSeconds ? std::optional<DateTime>(CacheTime(*each.endSeconds)) : std::nullopt);
        cache.Status = CachedTimedValue(status, 60);
        const Guid season = cache.SeasonID;
        const int before = changes;
        // Asked before the recalculation, which on a new season leaves Synchronizing and would
        // change the answer.
        EXPECT_EQ(cache.IsLateSeasonTick(status), each.lateTick);
        EXPECT_EQ(cache.RecalculateLocalSeasonData(), !each.lateTick);
        EXPECT_EQ(changes - before, each.lateTick ? 0 : 1);
        EXPECT_EQ(cache.RunningState == RegattaRunningState::Synchronizing, each.lateTick);
        EXPECT_EQ(cache.SeasonID == season, each.lateTick);
    }
    // Outside the synchronizing wait a past end is a state of its own: a first run after a
    // season still ends it once.
    cache.RunningState = RegattaRunningState::MidSeasonPause;
    EXPECT_FALSE(cache.IsLateSeasonTick(StatusOf(2, CacheTime(-10))));
}

TEST_F(RegattaCacheTest, TheSeasonEndIsTheEarlierEndAndTheSmallestDateWithoutEither) {
    EXPECT_EQ(cache.GetSeasonEndTime(StatusOf(2, std::nullopt)), DateTime::MinValue());
    EXPECT_EQ(cache.GetSeasonEndTime(StatusOf(2, CacheTime(100))), CacheTime(100));
    LeaderboardMetadata metadata;
    metadata.EndTime = CacheTime(50);
    cache.RaceMetadata = CachedETagValue(metadata, 300, std::optional<std::string>());
    EXPECT_EQ(cache.GetSeasonEndTime(StatusOf(2, CacheTime(100))), CacheTime(50));
    EXPECT_EQ(cache.GetSeasonEndTime(StatusOf(2, std::nullopt)), CacheTime(50));
    // With the metadata gone the status's end is the smallest date, which differs from 7 seconds
    // ahead although the state matches.
    cache.StateEndTime = CacheTime(7);
    cache.RunningState = RegattaRunningState::ActiveSeason;
    cache.RaceMetadata.reset();
    EXPECT_FALSE(cache.IsTheSameSeason(StatusOf(2, std::nullopt)));
}

TEST_F(RegattaCacheTest, AnEntryStoredASecondBeforeTheSeasonEndsIsStaleASecondLater) {
    // Stored at second 0 for one second: fresh at once, and at second 2 its age of two is past the
    // lifetime.
    const CachedTimedValue<RegattaStatus> entry(StatusOf(2, CacheTime(1)), 1);
    SetClock(0);
    EXPECT_NE(entry.GetIfNotExpired(), nullptr);
    SetClock(2);
    EXPECT_TRUE(entry.IsExpired());
    // A NaN lifetime must count as expired although ordered comparisons with NaN are false, and
    // the largest float must not overflow into an expiry.
    CachedTimedValue<RegattaStatus> hostile(StatusOf(2, CacheTime(1)),
                                            std::numeric_limits<float>::quiet_NaN());
    SetClock(3);
    EXPECT_TRUE(hostile.IsExpired());
    hostile.Lifetime = std::numeric_limits<float>::max();
    EXPECT_FALSE(hostile.IsExpired());
    hostile.SetExpired();
    EXPECT_EQ(hostile.LastUpdateTime, DateTime::MinValue());
}

std::shared_ptr<Leaderboards::LeaderboardRecord> BoardRecord(std::string owner,
                                                             std::int64_t score) {
    return std::make_shared<Leaderboards::LeaderboardRecord>("lb", std::move(owner), "", 1, score,
                                                             CacheTime(0), CacheTime(0));
}

TEST_F(RegattaCacheTest, SeenScoresAndUnseenOngoingRewards) {
    LeaderboardMetadata metadata;
    RegattaLeagueConfig league;
    // Two targets, so that a score can stand between them: 250 has reached 200 but not 900.
    league.OngoingRewards =
        std::vector{RegattaReward(200, std::nullopt), RegattaReward(900, std::nullopt)};
    metadata.Leagues = std::vector{league};
    cache.RaceMetadata = CachedETagValue(metadata, 300, std::optional<std::string>());
    cache.Status = CachedTimedValue(StatusOf(2, CacheTime(100)), 60);

    cache.LeaderboardRecords = CachedTimedValue(
        Leaderboards::LeaderboardRecordsList({BoardRecord("c1", 0), BoardRecord("c2", 0)},
                                             Leaderboards::OwnerType::Clan),
        60.0f);
    cache.SaveCurrentScoresAsSeen();
    EXPECT_FALSE(cache.LeaderboardScoresSeen);  // all zero

    cache.LeaderboardRecords = CachedTimedValue(
        Leaderboards::LeaderboardRecordsList({BoardRecord("c1", 250), BoardRecord("c2", 40)},
                                             Leaderboards::OwnerType::Clan),
        60.0f);
    // No scores are saved yet, so seen is 0 and the target of 200 lies between it and 250.
    EXPECT_TRUE(cache.HasUnseenOngoingReward(0, "c1"));  // seen 0
    cache.SaveCurrentScoresAsSeen();
    ASSERT_TRUE(cache.LeaderboardScoresSeen);
    EXPECT_EQ(cache.LeaderboardScoresSeen->Value.at("c1"), 250);
    EXPECT_FALSE(cache.HasUnseenOngoingReward(0, "c1"));  // seen 250
    cache.UpdateCachedRecordsWithSeenScores();
    EXPECT_EQ(cache.LeaderboardRecords->Value.GetRecordByOwnerId("c2")->ScoreSeen(), 40);

    // A clan missing from the page is judged by the score passed in: 0 is refused outright, and
    // 200 just meets the lowest target.
    EXPECT_FALSE(cache.HasUnseenOngoingReward(0, "c9"));  // no own record
    EXPECT_TRUE(cache.HasUnseenOngoingReward(200, "c9"));

    // This league has no rewards to find, so even a score at the highest target gives false.
    cache.Status->Value.OwnerLeague = -1;
    EXPECT_FALSE(cache.HasUnseenOngoingReward(900, "c9"));
}

// The owner and the start are what the tests vary to get missions in different states; the limit
// of 60 and the target of 3 are read back by the file test.
std::shared_ptr<RegattaMission> MissionOf(std::string id, std::string owner, DateTime start) {
    return std::make_shared<RegattaMission>(std::move(id), "Bosses", std::move(owner), DateTime(),
                                            start, 60, RegattaMissionReward(5),
                                            RegattaMissionTask{3, ""}, std::nullopt);
}

TEST_F(RegattaCacheTest, TheHeldMissionIsInjectedBehindTheSlotsOrInPlaceOfItsCopy) {
    const auto held = MissionOf("h", "me", CacheTime(-10));
    EXPECT_FALSE(cache.TryInjectActiveMission(held));  // no list
    // By the order of states a and b rank no higher than Cooldown, and c, held by mate, ranks
    // above. The new mission goes in front of c, giving a, b, h, c and so index 2.
    cache.MissionsList =
        CachedTimedValue(RegattaCache::Missions{MissionOf("a", "", CacheTime(-10)),
                                                MissionOf("b", "", CacheTime(50)),
                                                MissionOf("c", "mate", CacheTime(-10))},
                         60);
    EXPECT_TRUE(cache.TryInjectActiveMission(held));
    std::shared_ptr<RegattaMission> found;
    int index = -1;
    ASSERT_TRUE(cache.TryGetMission("h", found, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(cache.TryInjectActiveMission(held));  // the very object

    const auto copy = MissionOf("h", "me", CacheTime(-10));
    // Another object with the same id takes the old one's place, so the index and the count of
    // four stay.
    EXPECT_TRUE(cache.TryInjectActiveMission(copy));
    ASSERT_TRUE(cache.TryGetMission("h", found, index));
    EXPECT_EQ(found, copy);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(cache.MissionsList->Value.size(), 4u);
    EXPECT_TRUE(cache.TryRemoveMission("h"));
    EXPECT_FALSE(cache.TryGetMission("h", found, index));
    EXPECT_EQ(index, -1);
}

TEST_F(RegattaCacheTest, TheFileRoundTripsAHeldMissionAndAnUnreadableOneGivesANewCache) {
    using Provider = Halden::Storage::JsonFileProvider<RegattaCache>;
    {
        // The block ends before the file is read back, so the second provider cannot share objects
        // with the first.
        Provider provider(RegattaCache::kFileName);
        provider.LoadOrCreate();
        auto held = MissionOf("h", "me", CacheTime(-10));
        held->Take("me", CacheTime(0));
        held->Record()->Progress = 7;
        provider.Data()->MissionsList = CachedTimedValue(RegattaCache::Missions{held}, 60);
        // Has no end, to show that a missing value comes back as missing and not as some date.
        provider.Data()->Status = CachedTimedValue(StatusOf(2, std::nullopt), 60);
        provider.Save();
    }
    {
        Provider provider(RegattaCache::kFileName);
        provider.LoadOrCreate();
        ASSERT_TRUE(provider.Data()->MissionsList);
        ASSERT_EQ(provider.Data()->MissionsList->Value.size(), 1u);
        const RegattaMission& read = *provider.Data()->MissionsList->Value[0];
        EXPECT_EQ(read.Record()->Progress, 7);
        EXPECT_EQ(read.Record()->Task->Target, 3);
        StepFrame(0.1f);
        EXPECT_EQ(read.TimeLeft(), 60);  // its countdown runs to its limit again
        EXPECT_FALSE(read.IsRunning());
        EXPECT_FALSE(provider.Data()->Status->Value.StateEndTime);
    }
    // Made only for its path. Both the file and its backup are spoiled, so that no earlier copy
    // can be loaded in its place.
    const std::string path = Provider(RegattaCache::kFileName).GetAbsolutePath();
    for (const std::string& file :
         {path, Provider(RegattaCache::kFileName).GetAbsoluteBackupPath()}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next load.
        std::ofstream(file, std::ios::trunc) << "{not json";
    }
    Provider provider(RegattaCache::kFileName);
    provider.LoadOrCreate();
    ASSERT_NE(provider.Data(), nullptr);
    EXPECT_FALSE(provider.Data()->MissionsList);
    // The unreadable file must not be lost: some file in the same folder has to carry that word in
    // its name.
    bool keptAside = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        keptAside |= entry.path().filename().string().find("unreadable") != std::string::npos;
    }
    EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace Game::Regatta
