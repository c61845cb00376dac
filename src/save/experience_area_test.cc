/*
 * Checks the experience rules through a whole GameSaveData, because the XP lock depends on
 * purchases and missions held elsewhere in the same save. The fixture installs small settings and
 * puts recording services in place; event listeners write into the same call list as those
 * services. A test can therefore compare one list and prove both what happened and in which order.
 * The last tests cover the cloud header and the stored form of the fields.
 */
#include "save/experience_area.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/build_info.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/game_save_metadata.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a new save, round-number level curves and one shared log of events and service
// calls.
class ExperienceAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    ExperienceAreaTest() {
        // The services must be current before a test changes XP or tutorial steps, as the save
        // reaches them through GameSaveServices::Current().
        GameSaveServices::SetCurrent(_services);
        // Every island level and every hero level takes 100 XP; a dungeon gives 30.
        Testing::InstallSettings(R"({
            "_xpSettings": {"_levelProgressDescriptor": [0, 100], "_dungeonXP": 30},
            "_playerCharacterSettings": {"_levelBoostSet": {"_levelSequence": [{"_xp": 100}]}},
            "_arenaSettings": {
                "_sphereRebornData": [{"weight": 1, "resourceType": "OrbRare"},
                                      {"weight": 1, "period": 3, "resourceType": "OrbEpic"}],
                "_sphereDropData": [{"weight": 1, "resourceType": "OrbLegend"}]}
        })");
        // Builds a listener that logs the total, the level before, the level after and, when a
        // position is given, its x alone.
        auto record = [this](const char* name) {
            return [this, name](int xp, int before, int after,
                                const std::optional<Engine::Vector2>& position) {
                _services->Record(std::string(name) + " " + std::to_string(xp) + " "
                                  + std::to_string(before) + " " + std::to_string(after)
                                  + (position ? " at " + std::to_string(position->x) : ""));
            };
        };
        _save.XPUpdated.Add(record("XPUpdated"));
        _save.PlayerXPUpdated.Add(record("PlayerXPUpdated"));
        _save.PlayerLevelUpdated.Add([this](int level) {
            _services->Record("PlayerLevelUpdated " + std::to_string(level));
        });
    }

    // Clears the global pointer so that the next test does not find this fixture's services.
    ~ExperienceAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Declared before _save and so destroyed after it; the listeners held by _save write to these
    // services.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(ExperienceAreaTest, LockedXPIsParkedAndJoinsTheTotalAfterTheProductIsBought) {
    _save.SetXP(100);
    _save.SetLockXPProduct("Bridge");
    _save.SetLockXPProduct("Bridge");
    // Drops the events of the setup, so the checks below see just what happens under the lock and
    // after it.
    _services->calls.clear();

    _save.SetXP(150);
    EXPECT_EQ(_save.XP(), 100);
    EXPECT_EQ(_save.LockedXP(), 50);
    EXPECT_THAT(_services->calls, IsEmpty());

    // Buying the product opens the lock but moves no XP: the 50 stay parked until the next SetXP.
    _save.PurchaseProduct("BridgePurchase", false);
    EXPECT_FALSE(_save.XPLocked());
    // 110 plus the parked 50 gives 160. Levels go from 2 to 2, so the log holds the XP event
    // without an upload or a sync.
    _save.SetXP(110);
    EXPECT_EQ(_save.XP(), 160);
    EXPECT_EQ(_save.LockedXP(), 0);
    EXPECT_THAT(_services->calls, ElementsAre("XPUpdated 160 2 2"));
}

TEST_F(ExperienceAreaTest, ANewIslandLevelIsUploadedAndSynced) {
    _save.SetLockXPProduct("Bridge");  // the lock changing announces the level once
    _save.SetLockXPProduct(std::nullopt);
    // 0 to 250 crosses two levels in one call, yet asks for one upload and one sync.
    _save.SetXP(250);
    EXPECT_THAT(_services->calls,
                ElementsAre("XPUpdated 0 1 1", "XPUpdated 0 1 1", "XPUpdated 250 1 3",
                            "UploadGameSave IncreaseIslandLevel 0.000000", "SyncUserMetadata"));
    EXPECT_EQ(_save.XPLevel(), 3);
}

TEST_F(ExperienceAreaTest, CompletingTheLockMissionOrLeavingTheLevelProgressReleasesTheLock) {
    _save.SetLockXPProduct("Bridge");
    // The completed mission has the same id as the lock product, which clears the lock without a
    // purchase.
    _save.SetMissionCompleted("Bridge");
    EXPECT_EQ(_save.LockXPProduct(), std::nullopt);

    _save.SetCurrentMission("Unlock_Level_Progress_2");
    _save.SetLockXPProduct("Bridge");
    // Moving from a level progress mission to another named mission drops the lock.
    _save.SetCurrentMission("Collect_Wood");  // the stored mission changes first
    EXPECT_EQ(_save.LockXPProduct(), std::nullopt);

    _save.SetCurrentMission("Unlock_Level_Progress_3");
    _save.SetLockXPProduct("Bridge");
    // An empty mission is not treated as leaving the level progress, so the lock set above
    // remains.
    _save.SetCurrentMission("");
    EXPECT_EQ(_save.LockXPProduct(), "Bridge");
}

TEST_F(ExperienceAreaTest, AHeroLevelUpIsAnnouncedOnceWithTheFinalLevel) {
    _save.SetPlayerXP(50, Engine::Vector2{3, 4});
    // 50 + 200 = 250 lifts the hero from level 1 to 3. No position is passed, so this entry has no
    // "at" part, and the level-up screen comes last.
    _save.AddPlayerXP(200);
    EXPECT_THAT(_services->calls,
                ElementsAre("PlayerXPUpdated 50 1 1 at 3.000000", "PlayerXPUpdated 250 1 3",
                            "UploadGameSave IncreaseUserLevel 0.000000", "PlayerLevelUpdated 3",
                            "ShowLevelUpScreen"));
    EXPECT_EQ(_save.PlayerXPLevel(), 3);
}

TEST_F(ExperienceAreaTest, OneDungeonAwardForAllCavesCompletedSinceTheLast) {
    _save.IncrementCompletedCaveCount();
    _save.IncrementCompletedCaveCount();
    _save.TryAddCaveCompleteXP();
    // The paid count already equals the completed count of 2, so this second call adds nothing and
    // the total stays at one award of 30.
    _save.TryAddCaveCompleteXP();
    EXPECT_EQ(_save.TutorialXP(), 30);
    EXPECT_EQ(_save.XP(), 0);

    // With the flag set, the arena award goes to island XP instead; the tutorial XP keeps its 30.
    _save.SetArenaMissionActive(true);
    _save.IncrementCompletedArenaCount();
    _save.TryAddArenaCompleteXP();
    EXPECT_EQ(_save.XP(), 30);
    EXPECT_EQ(_save.TutorialXP(), 30);
}

TEST_F(ExperienceAreaTest, TutorialCountersRestartForANewMissionOnly) {
    _save.SetCompleteCavesTutorial("Caves_1");
    _save.IncrementCompletedCaveCount();
    _save.SetCompleteCavesTutorial("Caves_1");
    EXPECT_EQ(_save.TutorialCompleteCavesCounter(), 1);
    _save.SetCompleteCavesTutorial(" ");  // a blank id keeps the counter, clears the mission
    EXPECT_EQ(_save.TutorialCompleteCavesCounter(), 1);
    EXPECT_EQ(_save.CompleteCavesTutorial(), " ");
    _save.IncrementCompletedCaveCount();  // no mission: the counter stays
    EXPECT_EQ(_save.TutorialCompleteCavesCounter(), 1);
    // The blank id did not replace Caves_1 as the last one, so Caves_2 counts as new and restarts
    // the counter.
    _save.SetCompleteCavesTutorial("Caves_2");
    EXPECT_EQ(_save.TutorialCompleteCavesCounter(), 0);

    int trips = 0;
    _save.TripWasMade.Add([&] { ++trips; });
    _save.SetTutorialMakeTripID("Trip_1");
    _save.SetTutorialCompleteTripCounter(2);
    _save.SetTutorialCompleteTripCounter(2);
    // Leaving Trip_1 resets the counter from 2 to 0 without raising TripWasMade.
    _save.SetTutorialMakeTripID("");
    EXPECT_EQ(_save.TutorialCompleteTripCounter(), 0);
    _save.SetTutorialCompleteTripCounter(1);
    // The mission is already blank and equals the last id, so the count of 1 survives.
    _save.SetTutorialMakeTripID("");
    EXPECT_EQ(_save.TutorialCompleteTripCounter(), 1);
    // The changes to 2 and to 1 raised the event; the repeated 2 and the silent reset did not.
    EXPECT_EQ(trips, 2);

    _save.SetSkipTimeTutorialStarted();
    _save.SetSkipTimeTutorialStarted();
    _save.SetSkipTimeTutorialCompleted();
    // The repeated start is missing from the log because its flag was already set.
    EXPECT_THAT(_services->calls, ElementsAre("TrackTutorialStep skip_time 1 start",
                                              "TrackTutorialStep skip_time 2 complete"));
}

TEST_F(ExperienceAreaTest, SphereDrawsForceAnEntryOnceItsPeriodIsOver) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Two numbers serve three rebirth draws, as the third is forced. Each 0.2 lands on OrbRare, so
    // OrbEpic's counter grows to 2 and the draws left fall from 3 to 1.
    random->Floats({0.2f, 0.2f});
    EXPECT_EQ(_save.GetNextSphereReborn(), ResourceType::OrbRare);
    EXPECT_EQ(_save.GetSphereRebornCounter(ResourceType::OrbEpic), 2);
    EXPECT_EQ(_save.GetNextSphereReborn(), ResourceType::OrbRare);
    EXPECT_EQ(_save.GetSphereRebornCounter(ResourceType::OrbEpic), 1);
    EXPECT_EQ(_save.GetNextSphereReborn(), ResourceType::OrbEpic);  // forced, without a draw
    // Being drawn resets the counter, so the full period of 3 lies ahead again.
    EXPECT_EQ(_save.GetSphereRebornCounter(ResourceType::OrbEpic), 3);
    EXPECT_EQ(_save.GetSphereRebornCounter(ResourceType::OrbLegend), 0);

    // The drop table has counters of its own.
    random->Floats({0.7f});
    EXPECT_EQ(_save.GetNextSphereDrop(), ResourceType::OrbLegend);
    // The drop draw used up its number even though its table has a single entry.
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(ExperienceAreaTest, TheCloudHeaderCarriesTheSaveLineAndTheIslandLevel) {
    // 250 XP is island level 3 on the fixture's curve, which the header must repeat.
    _save.SetXP(250);
    GameSaveMetadata metadata = GameSaveMetadata::Create(_save);
    EXPECT_EQ(metadata.IslandLevel(), 3);
    EXPECT_EQ(metadata.CloudSaveInstanceId(), _save.CloudSaveInstanceId());
    EXPECT_EQ(metadata.CloudSaveInstanceId().size(), 36u);
    EXPECT_EQ(metadata.GameVersion(), Loomwork::BuildInfo::FormatedVersion());
}

TEST_F(ExperienceAreaTest, TheAreaRoundTrips) {
    // Holds a value for each entry of Fields(), under the exact stored names; a new field belongs
    // here too. The mission-active flags and the tutorial upgrade type are absent because they are
    // not saved. Sphere counters are keyed by table position, and key 3 must survive although the
    // fixture's rebirth table has two entries.
    Testing::ExpectRoundTrip(R"({
        "IsResourceTipTutorialWasShown": true, "TutorialCollectDiamondCounter": 2,
        "_lastCollectDiamondTutorial": "d1", "_collectDiamondTutorial": "d1",
        "TutorialStartTripCount": 1, "_tutorialCompleteTripCounter": 3,
        "_lastTutorialMakeTripID": "", "_tutorialMakeTripID": "t1",
        "TutorialCompleteCavesCounter": 1, "_lastCompleteCavesTutorial": "c1",
        "_completeCavesTutorial": "c1", "_completedCaveCount": 5, "_previousCompletedCaveCount": 4,
        "TutorialCompleteArenasCounter": 0, "_lastCompleteArenaTutorial": "",
        "_completeArenaTutorial": "", "_completedArenaCount": 2, "_previousCompletedArenaCount": 2,
        "_skipTimeTutorialStarted": true, "_skipTimeTutorialCompleted": false,
        "_skipTimeScreenShown": true, "IsUpgradeTipTutorialWasShown": true,
        "_lockXPProduct": "Bridge", "_xp": 1200, "_lockedXP": 40, "_tutorialXp": 90,
        "_playerXp": 700, "_sphereRebornContainer": {"_counters": {"0": 2, "3": 1}},
        "_sphereDropContainer": {"_counters": {}}
    })");
    // In a new save the missing lock is written as null rather than left out. _introWasPassed is
    // not a field of this area, which shows that the areas share one flat document.
    Testing::ExpectEntries(Testing::DocumentOf(GameSaveData()), nlohmann::ordered_json::parse(R"({
        "_lockXPProduct": null, "_xp": {"$numberInt": "0"},
        "_sphereRebornContainer": {"_counters": {}}, "_introWasPassed": false
    })"));
}

}  // namespace
}  // namespace Game
