/*
 * Drives the pass missions manager through whole pass days on a test save, with settings written
 * as JSON and a seeded generator. The usual path is install settings, move a season to a day, sync
 * the manager, then raise save events or force completion and read back the list, the season's
 * points and the recorded analytics calls. The season must be moved before the sync, because the
 * manager asks it whether new missions are due. Later tests take the mission holder alone, then
 * the shared instance as the save and the buildings reach it.
 */
#include "missions/passes/pass_missions_manager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/pass_missions_services.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/missions_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/seeded_random.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Group = DailyMission::MissionGroup;
using Runtime::DateTime;
using Runtime::TimeSpan;

// Midnight, so that a whole number of days added to it lands exactly on the start of a pass day.
const DateTime kPassStart(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);

// Five dig-style missions in three groups: holes, quests and travels; each valid for both tracks.
std::string Library(const std::string& extraMissions = "") {
    // The result is one key with its value, to be set inside a larger object. `extraMissions`
    // follows the "mount" entry directly, so a non-empty text must begin with its own comma.
    return R"("_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [
            {"_id": "holes", "_type": "DigHole"},
            {"_id": "quests", "_type": "CompleteQuests"}]},
        {"_group": "Challenges", "_missions": [
            {"_id": "boss", "_type": "KillBosses"},
            {"_id": "travel", "_type": "UseFastTravel"}]},
        {"_group": "Currencies", "_missions": [
            {"_id": "mount", "_type": "UseMountAnimal"})"
           + extraMissions + "]}]}";
}

// Holds one manager and a season that belongs to the test, not to the save, so both can outlive a
// Restart(). Install() has to run before Set() or SyncOnDay(), which need an installed pass and a
// started season.
class PassMissionsManagerTest : public Testing::MissionsTest {
protected:
    // Tests that call Restart() repeat this registration afterwards.
    PassMissionsManagerTest() { RegisterCurrentSaveQueries(); }

    // A pass "farm" with B basic and P premium missions a day.
    void Install(int basic, int premium, const std::string& library = Library(),
                 const std::string& missions = R"(
                     {"_id": "holes", "_target": 2}, {"_id": "quests", "_target": 3},
                     {"_id": "boss", "_target": 1}, {"_id": "travel", "_target": 4},
                     {"_id": "mount", "_target": 5})") {
        // The points are chosen around the first reward stage: a basic claim pays 5 and stays
        // below 20, and a premium claim on top makes 30 and passes it. `missions` is pasted into
        // an array, so an empty text gives a pass that lists no mission.
        settings = R"({)" + library + R"(,
            "_farmPassSettings": {"_missionWeights": [
                {"_missionGroup": "Misc", "_baseWeight": 10, "_passWeight": 10},
                {"_missionGroup": "Challenges", "_baseWeight": 10, "_passWeight": 10},
                {"_missionGroup": "Currencies", "_baseWeight": 5, "_passWeight": 5}],
              "_farmPasses": [{"_passID": "farm", "_entries": [{}, {}, {}, {}, {}, {}, {}],
                "_pointsForReward": 20, "_basePoints": 5, "_passPoints": 25,
                "_totalBaseMissions": )"
                   + std::to_string(basic) + R"(, "_totalPassMissions": )" + std::to_string(premium)
                   + R"(, "_missions": [)" + missions + "]}]}}";
        Testing::InstallSettings(settings);
        // Each call starts a fresh season, with no points and no day updated yet.
        season = std::make_shared<FarmPassSeason>();
        season->Start(kPassStart);
    }

    // Install() writes a single pass, so the first one is "farm". With no pass installed there is
    // no front element to refer to.
    const FarmPassSet& Set() const { return GameSettings::Get().FarmPasses().front(); }

    // The season on pass day `day` (from 1), synchronised.
    void SyncOnDay(int day, bool newSeason = false) {
        // Day 1 adds no days and day 2 adds one, each plus an hour, so day 2 is 2 January at
        // 01:00, clear of the day's boundary. The update comes first because the sync acts on the
        // day the season has reached.
        season->Update(kPassStart + TimeSpan::FromDays(day - 1) + TimeSpan::FromHours(1));
        manager.SyncMissions(Set(), season, newSeason);
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& mission : manager.ActiveMissions()) {
            ids.push_back(mission->Id());
        }
        return ids;
    }

    std::vector<bool> Tracks() const {
        std::vector<bool> premium;
        for (const auto& mission : manager.ActiveMissions()) {
            premium.push_back(mission->IsPremium());
        }
        return premium;
    }

    // The recorded calls of one pass-event member.
    std::vector<std::string> PassEvents(const std::string& member) const {
        std::vector<std::string> found;
        // The space after the name keeps out members whose names merely begin with `member`.
        std::ranges::copy_if(
            saveServices->calls, std::back_inserter(found),
            [&](const std::string& call) { return call.starts_with(member + " "); });
        return found;
    }

    // Kept as text so that a test can install the same settings again after a restart.
    std::string settings;
    // Declared before the manager, which keeps a pointer to it: members are destroyed in reverse
    // order, so the generator outlives its user.
    SeededRandom random{7};
    PassMissionsManager manager{&random};
    std::shared_ptr<FarmPassSeason> season;
};

TEST_F(PassMissionsManagerTest, ADayAlternatesTracksFromABasicTurnUntilBothCountsAreMet) {
    struct Case {
        int basic;
        int premium;
        std::vector<bool> tracks;
    };

    // With 3 basic and 2 premium the turns go basic, premium, basic, premium, basic. With 1 and 3
    // the basic count is met after the first turn, and the remaining turns are all premium.
    const std::vector<Case> cases = {
        {3, 2, {false, true, false, true, false}},
        {1, 3, {false, true, true, true}},
        {0, 2, {true, true}},
        {0, 0, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.basic) + " basic, " + std::to_string(row.premium)
                     + " premium");
        // Lets go of the old save's list before the restart, so that the next sync adopts the list
        // of the new save.
        manager.Deinit();
        Restart();
        RegisterCurrentSaveQueries();
        // Missions survive a restart through the save, so without this the previous row's missions
        // would be in the adopted list.
        SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().clear();
        Install(row.basic, row.premium);
        SyncOnDay(1);
        EXPECT_EQ(Tracks(), row.tracks);
        // The day is marked as updated even when it brought nothing.
        EXPECT_FALSE(season->ShouldUpdateMissions());
        for (const auto& mission : manager.ActiveMissions()) {
            // The library records here carry no target; the number comes from the pass's own entry
            // for the mission.
            EXPECT_EQ(mission->Target(), Set().GetMission(mission->Id())->Target());
        }
    }
}

TEST_F(PassMissionsManagerTest, TheDayIsReportedWithItsUnfinishedMissions) {
    // With a single mission listed, the draw has one possible result whatever the seed.
    Install(1, 0, Library(), R"({"_id": "holes", "_target": 2})");
    SyncOnDay(1);
    EXPECT_THAT(
        PassEvents("TrackFarmPassMissionRefresh"),
        ElementsAre(R"(TrackFarmPassMissionRefresh farm [{"type":"DigHole","isPremium":0}])"));
    // The context lists unfinished missions only, so finishing the day's single mission leaves an
    // empty array.
    manager.ActiveMissions()[0]->ForceComplete();
    EXPECT_EQ(manager.GetMissionsContext(), "[]");
}

TEST_F(PassMissionsManagerTest, ProgressCompletesOnceAndAClaimPaysTheTracksPoints) {
    // Quality 1 puts a mission on the basic track and 2 on the premium one. Each track has one
    // candidate, which fixes the order of the list.
    Install(1, 1, Library(), R"({"_id": "holes", "_target": 2, "_quality": 1},
                                {"_id": "mount", "_target": 1, "_quality": 2})");
    SyncOnDay(1);
    ASSERT_THAT(Ids(), ElementsAre("holes", "mount"));
    std::vector<std::string> completed;
    manager.MissionWasCompleted.Add([&](const std::string& id) { completed.push_back(id); });
    std::vector<int> progress;
    manager.PassProgressChanged.Add([&](int points) { progress.push_back(points); });

    // One event more than the target of 2: the third must neither raise the progress nor complete
    // the mission again.
    for (int hole = 0; hole < 3; ++hole) {
        SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    }
    PassMissionHolder& holes = *manager.ActiveMissions()[0];
    EXPECT_EQ(holes.Progress(), 2);
    EXPECT_THAT(completed, ElementsAre("holes"));
    EXPECT_EQ(season->TotalCompletedMissionsToday(), 1);
    EXPECT_THAT(PassEvents("TrackFarmPassMissionCompleted"),
                ElementsAre("TrackFarmPassMissionCompleted farm DigHole 1 0"));
    EXPECT_EQ(manager.TryGetInterestingMission(), &holes);

    // The true argument marks a claim made by hand and shows up as the final 1 of the recorded
    // call; a claim made by the change of day ends in 0.
    holes.TakeReward(true);
    EXPECT_EQ(season->PassPoints(), 5);
    EXPECT_THAT(progress, ElementsAre(5));
    EXPECT_THAT(PassEvents("TrackFarmPassMissionRewardClaimed"),
                ElementsAre("TrackFarmPassMissionRewardClaimed farm DigHole 1 0 1"));
    EXPECT_THAT(PassEvents("TrackFarmPassNewRank"), IsEmpty());

    // The premium mission completes, but is no claim of interest without the premium.
    SaveArea<TimersAndOffersArea>(save)->MountWasReceived.Raise();
    PassMissionHolder& mount = *manager.ActiveMissions()[1];
    EXPECT_EQ(manager.TryGetInterestingMission(), nullptr);
    EXPECT_EQ(manager.GetFirstCompletedMission(), &mount);
    season->SetIsPremiumPurchased(true);
    EXPECT_EQ(manager.TryGetInterestingMission(), &mount);
    mount.TakeReward(true);
    // 30 points: the first stage of 20 is reached.
    EXPECT_EQ(season->PassPoints(), 30);
    EXPECT_THAT(PassEvents("TrackFarmPassNewRank"), ElementsAre("TrackFarmPassNewRank farm 1"));
}

TEST_F(PassMissionsManagerTest,
       ANewDayClaimsYesterdaysBasicMissionAndCarriesTheUnboughtPremiumOne) {
    // Two missions for each track, so that the second day has another one to offer after
    // yesterday's are excluded.
    Install(1, 1, Library(), R"({"_id": "holes", "_target": 2, "_quality": 1},
                                {"_id": "quests", "_target": 2, "_quality": 1},
                                {"_id": "mount", "_target": 1, "_quality": 2},
                                {"_id": "travel", "_target": 1, "_quality": 2})");
    SyncOnDay(1);
    // Copies of the shared pointers, because the next day's update takes the claimed mission off
    // the list while the test still reads it.
    const auto basic = manager.ActiveMissions()[0];
    const auto premium = manager.ActiveMissions()[1];
    basic->ForceComplete();
    premium->ForceComplete();

    // The finished basic mission is claimed for 5 points. The premium one can't be paid without
    // the premium, so it stays in the list instead of being dropped.
    SyncOnDay(2);
    EXPECT_TRUE(basic->RewardWasTaken());
    EXPECT_EQ(season->PassPoints(), 5);
    EXPECT_THAT(
        PassEvents("TrackFarmPassMissionRewardClaimed"),
        ElementsAre("TrackFarmPassMissionRewardClaimed farm " + basic->AnalyticsId() + " 2 0 0"));
    // The premium mission waits in front of the new day's two; yesterday's targets are not
    // offered again while others are available.
    ASSERT_EQ(manager.ActiveMissions().size(), 3u);
    EXPECT_EQ(manager.ActiveMissions()[0], premium);
    EXPECT_NE(manager.ActiveMissions()[1]->Id(), basic->Id());
    EXPECT_FALSE(premium->RewardWasTaken());

    season->SetIsPremiumPurchased(true);
    // The carried mission is now paid: 5 + 25 = 30. Day 2's own missions were never finished, so
    // they add nothing.
    SyncOnDay(3);
    EXPECT_TRUE(premium->RewardWasTaken());
    EXPECT_EQ(season->PassPoints(), 30);
}

TEST_F(PassMissionsManagerTest, ANewSeasonDropsEveryMissionUnpaid) {
    Install(2, 0);
    SyncOnDay(1);
    manager.ActiveMissions()[0]->ForceComplete();
    // A new season object stands in for the next season. Its points start at zero, so a payment
    // for the old finished mission would be visible in it.
    season = std::make_shared<FarmPassSeason>();
    season->Start(kPassStart + TimeSpan::FromDays(7));
    season->Update(kPassStart + TimeSpan::FromDays(7));
    // The last argument makes the difference: an ordinary change of day would have claimed the
    // finished basic mission first.
    manager.SyncMissions(Set(), season, true);
    EXPECT_EQ(season->PassPoints(), 0);
    EXPECT_THAT(PassEvents("TrackFarmPassMissionRewardClaimed"), IsEmpty());
    EXPECT_EQ(manager.ActiveMissions().size(), 2u);
}

TEST_F(PassMissionsManagerTest, ATargetSeenYesterdayReturnsOnlyWhenItsGroupHasNothingElse) {
    // One group with two missions: the second day takes the other one.
    const std::string library = R"("_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [{"_id": "holes", "_type": "DigHole"},
                                         {"_id": "quests", "_type": "CompleteQuests"}]}]})";
    // If day 1 draws "holes", day 2 has to draw "quests", and the other way round, so the check
    // holds for either first pick.
    Install(1, 0, library, R"({"_id": "holes"}, {"_id": "quests"})");
    SyncOnDay(1);
    const std::string first = Ids().at(0);
    SyncOnDay(2);
    EXPECT_NE(Ids().at(0), first);

    manager.Deinit();
    Restart();
    RegisterCurrentSaveQueries();
    SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().clear();
    // The library still has both missions, but the pass lists only "holes". Excluding yesterday's
    // mission would leave nothing, so it is offered again.
    Install(1, 0, library, R"({"_id": "holes"})");
    SyncOnDay(1);
    SyncOnDay(2);
    EXPECT_THAT(Ids(), ElementsAre("holes"));
}

TEST_F(PassMissionsManagerTest, EqualGroupWeightsShareOneWeight) {
    Install(1, 0);
    std::map<Group, int> picks;
    const std::vector<Group> groups{Group::Misc, Group::Challenges, Group::Currencies};
    // The weight 10 counts once against 5, which gives the tens 10/15 of the draws, split between
    // two groups, and Currencies 5/15. That is about 1000 draws each. Counting both tens would
    // give 1200, 1200 and 600, well outside the tolerance of 80.
    for (int draw = 0; draw < 3000; ++draw) {
        ++picks[*manager.SelectGroupByWeight(groups, MissionQuality::Basic)];
    }
    // Weights 10, 10 and 5: the two tens share one weight, so each group has a third.
    for (Group group : groups) {
        EXPECT_NEAR(picks[group], 1000, 80) << Runtime::EnumName(group);
    }
    // With no group to choose from there is no pick, rather than a default group.
    EXPECT_EQ(manager.SelectGroupByWeight({}, MissionQuality::Basic), std::nullopt);
}

TEST_F(PassMissionsManagerTest, OfferedMissionsFollowTracksBansAndStoryProgress) {
    // Each record but "both" tests one condition. Quality 0 fits both tracks and -1 neither; the
    // ban names a mission type, not an id; "story" waits for the mission "m1"; "unlisted" is in
    // the library but not in the pass.
    Testing::InstallSettings(R"({"_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [
            {"_id": "both", "_type": "DigHole"}, {"_id": "none", "_type": "DigHole"},
            {"_id": "basic", "_type": "DigHole"}, {"_id": "premium", "_type": "DigHole"},
            {"_id": "banned", "_type": "UseFastTravel"},
            {"_id": "story", "_type": "DigHole", "_unlockProgressionMission": "m1"},
            {"_id": "unlisted", "_type": "DigHole"}]}]},
        "_farmPassSettings": {"_bannedMissions": ["UseFastTravel"], "_farmPasses": [
            {"_passID": "farm", "_missions": [{"_id": "both", "_quality": 0},
                {"_id": "none", "_quality": -1}, {"_id": "basic", "_quality": 1},
                {"_id": "premium", "_quality": 2}, {"_id": "banned"}, {"_id": "story"}]}]}})");
    auto ids = [this](MissionQuality quality) {
        std::vector<std::string> found;
        for (const DailyMission* record :
             manager.GetAvailableMissions(Group::Misc, Set(), quality)) {
            found.push_back(record->Id());
        }
        return found;
    };
    EXPECT_THAT(ids(MissionQuality::Basic), ElementsAre("both", "basic"));
    EXPECT_THAT(ids(MissionQuality::AnyPremium), ElementsAre("both", "premium"));
    // Availability is worked out on each call, so completing the story mission shows at once, with
    // no sync in between.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("m1");
    EXPECT_THAT(ids(MissionQuality::Basic), ElementsAre("both", "basic", "story"));
}

TEST_F(PassMissionsManagerTest, NothingToOfferLogsAndTheDayStillCounts) {
    // The day wants one basic mission while the pass lists none, so the draws cannot succeed.
    Install(1, 0, Library(), "");
    // Has to exist before the sync to catch its message. The exact match below also shows that the
    // failed draw logs once, not once per attempt.
    Runtime::ConsoleCapture console;
    SyncOnDay(1);
    EXPECT_THAT(Ids(), IsEmpty());
    EXPECT_THAT(console.Messages(),
                ElementsAre("Something went wrong with missions generation. Please, check "
                            "missions settings."));
    EXPECT_FALSE(season->ShouldUpdateMissions());
}

TEST_F(PassMissionsManagerTest, ASavedDayIsAdoptedAndCountsOnAfterARestart) {
    Install(1, 0, Library(), R"({"_id": "holes", "_target": 3})");
    SyncOnDay(1);
    SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    // Only the manager's hold is dropped; the records stay in the save with the progress of 1.
    manager.Deinit();
    Restart();
    RegisterCurrentSaveQueries();
    Testing::InstallSettings(settings);
    ASSERT_EQ(SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().size(), 1u);
    EXPECT_EQ(SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions()[0]->Progress(), 1);

    PassMissionsManager next(&random);
    // The season has already had its missions for this day, so this sync adopts the saved one and
    // draws nothing.
    next.SyncMissions(Set(), season, false);
    // Going from 1 to 2 shows that the adopted mission is connected, and connected once: a second
    // handler would have counted the same event again.
    SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    EXPECT_EQ(next.ActiveMissions().at(0)->Progress(), 2);
}

TEST_F(PassMissionsManagerTest, OnlyOneUpdateRunsAtATime) {
    Install(1, 0, Library(), R"({"_id": "holes", "_target": 1})");
    SyncOnDay(1);
    manager.ActiveMissions()[0]->ForceComplete();
    // A claim heard during the update syncs again: that sync changes nothing.
    int nested = 0;
    // The day 2 update claims the finished mission, the claim changes the points, and this
    // listener syncs from inside that update. Were the inner sync to start an update of its own,
    // the list would be changed while the outer one is still working on it.
    manager.PassProgressChanged.Add([&](int) {
        ++nested;
        SyncOnDay(2);
    });
    SyncOnDay(2);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(manager.ActiveMissions().size(), 1u);
    // One report for day 1 and one for day 2; the nested sync adds none.
    EXPECT_EQ(PassEvents("TrackFarmPassMissionRefresh").size(), 2u);
}

// Works on holders without a manager, so the rules checked here are those of the mission itself.
TEST(PassMissionHolderTest, TargetProgressAndClaimRules) {
    DailyMission record;
    record.SetID("dig");
    // A target of 0 is already met by a progress of 0.
    EXPECT_TRUE(
        PassMissionHolder(std::make_shared<ActivePassMission>(record, 0, false)).IsCompleted());

    PassMissionHolder mission(std::make_shared<ActivePassMission>(record, 3, false));
    int completions = 0;
    mission.WasCompleted.Add([&](PassMissionHolder&) { ++completions; });
    std::vector<bool> claims;
    mission.WasRewardTaken.Add(
        [&](PassMissionHolder&, bool isManual) { claims.push_back(isManual); });
    // A claim before completion is ignored and raises no event.
    mission.TakeReward(true);
    EXPECT_THAT(claims, IsEmpty());
    // Progress is held at the target, so 10 becomes 3, and this is the step that raises the
    // completion.
    mission.SetProgress(10);
    EXPECT_EQ(mission.Progress(), 3);
    // Completed once, also when the progress or the target is set again.
    mission.SetProgress(5);
    mission.Record()->SetTarget(3);
    EXPECT_EQ(completions, 1);

    Runtime::ConsoleCapture console;
    // On a completed mission both shortcuts only log, so neither raises a second completion.
    mission.ForceComplete();
    mission.AddProgressDebug(1);
    EXPECT_THAT(console.Messages(), ElementsAre("Mission with id dig is already completed",
                                                "Mission with id dig is already completed"));
    mission.TakeReward(false);
    EXPECT_THAT(claims, ElementsAre(false));
    EXPECT_TRUE(mission.Record()->RewardWasTaken());
    EXPECT_EQ(mission.Record()->Progress(), 3);
}

// The game's manager, as the save's and the buildings' seams reach it.
class GamePassMissionsTest : public PassMissionsManagerTest {
protected:
    // Runs before the base fixture's members go. A test may have put in a manager that points to
    // this fixture's `random`, so the instance must not stay behind.
    ~GamePassMissionsTest() override { PassMissionsManager::SetInstance(nullptr); }

    // The save's season of the pass, started on day 1 and at that day.
    FarmPassSeason& SavedSeason() {
        // The save owns this season, so the reference must not be kept across a Restart().
        FarmPassSeason& saved =
            SaveArea<PassSeasonsArea>(save)->GetFarmPassSeason("farm", Set().Version());
        saved.Start(kPassStart);
        saved.Update(kPassStart + TimeSpan::FromHours(1));
        return saved;
    }

    // A mission of the save's list, from its record's text.
    void AddMission(const std::string& json) {
        DailyMission record;
        // A failed assertion leaves only this helper, not the calling test; the record is then not
        // added.
        ASSERT_TRUE(Runtime::PopulateFromJsonText(json, record));
        SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().push_back(
            std::make_shared<ActivePassMission>(std::move(record), 3, false));
    }

    std::vector<int> Progress() const {
        std::vector<int> progress;
        // Reads the save's records rather than the manager's missions, so it also works when no
        // manager has adopted the list.
        for (const auto& record : SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions()) {
            progress.push_back(record->Progress());
        }
        return progress;
    }

    MissionsSaveServices saveSeam;
    MissionsBuildingsServices buildingsSeam;
};

TEST_F(GamePassMissionsTest, TheSavesSyncOfAPassIdDrawsTheDayOnTheGamesManager) {
    Install(1, 1);
    FarmPassSeason& saved = SavedSeason();
    saveSeam.SyncPassMissions("other", true);  // no such pass: nothing
    EXPECT_THAT(PassMissionsManager::Instance()->ActiveMissions(), IsEmpty());

    saveSeam.SyncPassMissions("farm", true);
    const std::shared_ptr<PassMissionsManager>& game = PassMissionsManager::Instance();
    // The same object, not a copy: points earned through the manager land in the save's season.
    EXPECT_EQ(game->Season().get(), &saved);
    ASSERT_EQ(game->ActiveMissions().size(), 2u);
    EXPECT_FALSE(saveSeam.HasInterestingPassMissions());
    PassMissionHolder& basic = *game->ActiveMissions().front();
    // Reaching the target completes the basic mission, which needs no premium to be claimed and so
    // counts as interesting.
    basic.SetProgress(basic.Target());
    EXPECT_TRUE(saveSeam.HasInterestingPassMissions());

    // A manager put in its place takes over; the one it replaced let go of the save's list.
    const auto seeded = std::make_shared<PassMissionsManager>(&random);
    PassMissionsManager::SetInstance(seeded);
    EXPECT_EQ(PassMissionsManager::Instance(), seeded);
    EXPECT_FALSE(saveSeam.HasInterestingPassMissions());  // not synced yet
}

// Only a mission that asks for the finished upgrade completes: an upgrade mission names it (or,
// without a name, the bag's); a mission of another kind whose parameter names no upgrade is
// never taken for the bag's upgrade.
TEST_F(GamePassMissionsTest, AFinishedUpgradeCompletesTheFirstMissionThatAsksForIt) {
    struct Case {
        const char* name;
        UpgradeType finished;
        bool adopted;
        std::vector<int> progress;
    };

    // The numbers follow the order in which the missions are added: holes, sawmill, bag, done. A 3
    // means completed. "done" starts at 3 in each row, so for SawmillCapacity the result turns
    // from 0, 0, 0, 3 into 0, 3, 0, 3.
    const std::vector<Case> cases = {
        {"a named upgrade", UpgradeType::SawmillCapacity, false, {0, 3, 0, 3}},
        {"a named upgrade, adopted", UpgradeType::SawmillCapacity, true, {0, 3, 0, 3}},
        {"the bag's", UpgradeType::PlayerBagCapacity, false, {0, 0, 3, 3}},
        {"the bag's, adopted", UpgradeType::PlayerBagCapacity, true, {0, 0, 3, 3}},
        {"an upgrade no mission asks for", UpgradeType::PlayerHealth, true, {0, 0, 0, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Makes the next use create a new manager, so the rows marked as not adopted really start
        // without a list.
        PassMissionsManager::SetInstance(nullptr);
        Restart();
        RegisterCurrentSaveQueries();
        SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().clear();
        Install(1, 0);
        AddMission(R"({"_id": "holes", "_type": "DigHole"})");
        AddMission(
            R"({"_id": "sawmill", "_type": "UpgradeTool", "_parameter": "SawmillCapacity"})");
        AddMission(R"({"_id": "bag", "_type": "UpgradeTool"})");
        AddMission(R"({"_id": "done", "_type": "UpgradeTool", "_parameter": "SawmillCapacity"})");
        SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().back()->SetProgress(3);
        if (row.adopted) {
            // With the day marked as updated, the sync adopts the four missions as they are
            // instead of clearing them out and drawing new ones.
            SavedSeason().SetMissionsUpdated();
            saveSeam.SyncPassMissions("farm", false);
            ASSERT_EQ(PassMissionsManager::Instance()->ActiveMissions().size(), 4u);
        }
        // The recorded calls pile up over the rows, so only the difference counts.
        const std::size_t reported = PassEvents("TrackFarmPassMissionCompleted").size();
        buildingsSeam.ForceCompletePassMission(row.finished);
        EXPECT_EQ(Progress(), row.progress);
        // A completion the manager hears is reported.
        EXPECT_EQ(PassEvents("TrackFarmPassMissionCompleted").size() - reported,
                  row.adopted && row.finished != UpgradeType::PlayerHealth ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Game
