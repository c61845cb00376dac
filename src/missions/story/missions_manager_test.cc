/*
 * Runs the manager over settings, templates and save data set up by each test, then checks the
 * live mission, the open ids, the events and the saved progress. Where a mission has to finish,
 * its condition is raised to the target and ClaimReward follows, because reaching the target alone
 * does not complete it. Frames are stepped where an object's end matters, since destruction is
 * left to a routine. The island set's level and the saved location matter too: they decide which
 * list runs and whether progress is written.
 */
#include "missions/story/missions_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// Adds the shared home story to the common mission fixture. Tests that need other lists install
// their own settings instead.
class MissionsManagerTest : public MissionsTest {
protected:
    // The home island's list Done, Off, Live, Next, with Done completed and Off disabled.
    void SetUpHomeStory() {
        // Two of the four ids are closed for different reasons, so the open list is Live, Next and
        // the first mission to run sits at position 2.
        InstallMissionSettings(R"("_missions": [{"_levelName": "Level",
                                   "_missions": ["Done", "Off", "Live", "Next"]}],
                                   "_disabledTutorials": ["Off"])");
        for (const char* id : {"Done", "Off", "Live", "Next"}) {
            RegisterTemplate("Level", id, 3);
        }
        SaveArea<MissionsArea>(save)->SetMissionCompleted("Done");
    }
};

// Follows one mission from load to claim and on to the next, checking links, card, save and events
// at each stage.
TEST_F(MissionsManagerTest, RunsTheStoryOneMissionAtATime) {
    SetUpHomeStory();
    // Off is left out, so the list also holds an id for which the island has no link.
    AddIsland("Level", {"Done", "Live", "Next"});
    auto manager = AddManager();
    std::vector<std::string> events;
    manager->MissionStarted.Add(
        [&](Mission& mission) { events.push_back("started " + mission.Id()); });
    manager->MissionCompleted.Add(
        [&](Mission& mission) { events.push_back("completed " + mission.Id()); });
    SaveArea<ExperienceArea>(save)->SetTutorialXP(40);

    manager->LoadMissionsForCurrentLevel(true);

    ASSERT_NE(manager->CurrentMission(), nullptr);
    Mission& live = *manager->CurrentMission();
    EXPECT_EQ(live.Id(), "Live");
    // Held apart from the mission, so the end of the test can ask whether the object is gone.
    const Engine::Ref<Engine::SceneObject> liveObject = live.SceneObject();
    EXPECT_EQ(liveObject->Name(), "Live");
    EXPECT_EQ(live.LevelNumber(), 3);
    EXPECT_EQ(live.Link(), IslandMissionsSet::Instance()->GetLink("Live"));
    EXPECT_THAT(manager->IncompleteMissions(), ElementsAre("Live", "Next"));
    EXPECT_EQ(LiveCondition(*manager).initializes, 1);
    EXPECT_TRUE(IsShown("Live.mission"));
    EXPECT_FALSE(IsShown("Next.mission"));
    EXPECT_TRUE(IsShown("Done.unlocked"));
    ASSERT_EQ(services->cards.size(), 1u);
    EXPECT_EQ(services->cards[0]->MissionId, "Live");
    EXPECT_EQ(services->cards[0]->TargetValue, 3);
    EXPECT_EQ(SaveArea<MissionsArea>(save)->CurrentMission(), "Live");
    EXPECT_EQ(SaveArea<MissionsArea>(save)->CurrentMissionTrackId(), "Level_003_Live");
    // Off counts as done along with Done: (4 - 2) * 100 / 4 = 50.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Level"), 50);

    // 2 is below the target of 3, so the card and the saved state value move but the card is not
    // performed.
    LiveCondition(*manager).Raise(2);
    EXPECT_EQ(services->cards[0]->CurrentValue, 2);
    EXPECT_EQ(SaveArea<MissionsArea>(save)->GetMissionStateValue("Live"), 2);
    EXPECT_EQ(services->cards[0]->TaskCardState, TaskCardStateType::None);
    // The target is reached and the card turns to performed, yet the save holds no completion
    // until the reward is claimed.
    LiveCondition(*manager).Raise(3);
    EXPECT_EQ(services->cards[0]->TaskCardState, TaskCardStateType::Performed);
    EXPECT_FALSE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Live"));

    ClaimReward();

    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Live"));
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(),
              40);  // the pending tutorial XP is larger than the mission's 25
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialXP(), 0);
    // The order comes from OnMissionCompleted, which raises its event before it shows the next
    // mission.
    EXPECT_THAT(events, ElementsAre("started Live", "completed Live", "started Next"));
    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Next");
    EXPECT_TRUE(IsShown("Live.unlocked"));
    EXPECT_TRUE(IsShown("Next.mission"));
    // Only Next is open now: (4 - 1) * 100 / 4 = 75.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Level"), 75);
    ASSERT_EQ(services->cards.size(), 1u);
    EXPECT_EQ(services->cards[0]->MissionId, "Next");

    // With no camera focus or session action to wait for, one frame is enough to destroy the old
    // object, and the new mission is untouched by it.
    StepFrame();
    EXPECT_FALSE(liveObject);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Next");
}

// The counterpart to the 40 XP above: 10 waiting is less than the mission's 25, so 25 is paid. The
// two are not added up to 35, and the waiting amount is cleared all the same.
TEST_F(MissionsManagerTest, MissionXPIsPaidWhenNoLargerTutorialXPWaits) {
    SetUpHomeStory();
    auto manager = AddManager();
    SaveArea<ExperienceArea>(save)->SetTutorialXP(10);
    manager->LoadMissionsForCurrentLevel(true);
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), 25);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialXP(), 0);
}

// Which list a level load runs: its own while it has open missions, else the home island's
// (loaded, or only relinked when it is loaded already).
TEST_F(MissionsManagerTest, LevelLoadsChooseTheirList) {
    // One row describes the island entered, what was done or loaded before, and the outcome.
    // expectedLoads counts each MissionsLoaded of the row's manager, including the one from an
    // earlier home load.
    struct Case {
        const char* name;
        const char* islandLevel;
        bool islandMissionsDone;
        bool homeLoadedBefore;
        const char* expectedLevel;
        const char* expectedMission;
        bool expectedPurchaseBased;
        int expectedLoads;
    };

    // The second row expects purchase-based progress because Nowhere has no list, although the
    // home list is what runs. The last row expects two loads: the home load and the relink, which
    // raises the event too.
    const Case cases[] = {
        {"own open list", "Isle", false, false, "Isle", "I1", false, 1},
        {"no list: home list", "Nowhere", false, false, "Level", "H1", true, 1},
        {"all done: home list", "Isle", true, false, "Level", "H1", false, 1},
        {"all done, home loaded: relink", "Isle", true, true, "Level", "H1", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Besides I1 the Isle list holds only a blank and a disabled id. Once I1 is done nothing
        // counts as open, which sends the third and fourth rows to the home list.
        InstallMissionSettings(R"("_missions": [
            {"_levelName": "Level", "_missions": ["H1", "H2"]},
            {"_levelName": "Isle", "_missions": ["I1", " ", "IOff"]}],
            "_disabledTutorials": ["IOff"])");
        for (const char* id : {"H1", "H2"}) {
            RegisterTemplate("Level", id);
        }
        RegisterTemplate("Isle", "I1");
        if (c.islandMissionsDone) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted("I1");
        }
        auto manager = AddManager();
        int loads = 0;
        manager->MissionsLoaded.Add([&] { ++loads; });
        Engine::Ref<IslandMissionsSet> home;
        // Loads the home story on its own island first, then removes that island set and steps a
        // frame, so that the set added next is the one the manager finds.
        if (c.homeLoadedBefore) {
            home = AddIsland("Level", {});
            manager->LoadMissionsForCurrentLevel(false);
            Engine::Object::Destroy(home->SceneObject().Get());
            StepFrame();
        }
        // Each island carries a link for H1, so the home mission can be bound wherever it runs. In
        // the relink row this shows that the link was taken from the new scene.
        AddIsland(c.islandLevel, {"H1"});

        manager->LoadMissionsForCurrentLevel(true);

        EXPECT_EQ(manager->MissionLevel(), c.expectedLevel);
        ASSERT_NE(manager->CurrentMission(), nullptr);
        EXPECT_EQ(manager->CurrentMission()->Id(), c.expectedMission);
        EXPECT_EQ(manager->PurchaseBasedProgress(), c.expectedPurchaseBased);
        EXPECT_EQ(loads, c.expectedLoads);
        if (std::string(c.expectedMission) == "H1") {
            EXPECT_NE(manager->CurrentMission()->Link(), nullptr);  // the island's own link
        }
        // Together with the reset of I1 below, this keeps one row's manager and completion out of
        // the next row.
        Restart();
        SaveArea<MissionsArea>(save)->ResetMissionCompletionState("I1");
    }
}

TEST_F(MissionsManagerTest, SessionStartIsReportedOncePerRun) {
    SetUpHomeStory();
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    // A mission is live after this load as well, so only the run's flag keeps a second report from
    // being sent.
    manager->LoadMissionsForCurrentLevel(true);
    EXPECT_THAT(services->CallsStartingWith("TrackSessionStartState"),
                ElementsAre("TrackSessionStartState 2 Live"));

    Restart();  // the next run, with every mission of the list done
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level", "_missions": ["Done"]}])");
    RegisterTemplate("Level", "Done");
    AddManager()->LoadMissionsForCurrentLevel(true);
    // With nothing open there is no mission to report: the position is -1 and the id is empty,
    // hence the space at the end.
    EXPECT_THAT(services->CallsStartingWith("TrackSessionStartState"),
                ElementsAre("TrackSessionStartState -1 "));
}

// The rescue is created ahead of the open story missions, and the story takes over when it ends.
TEST_F(MissionsManagerTest, PrincessRescueGoesFirstWhileItRuns) {
    SetUpHomeStory();
    RegisterTemplate("Hub", "HUB_RescuePrincess");
    services->rescuePrincessActive = true;
    auto manager = AddManager();
    std::vector<std::string> completed;
    manager->MissionCompleted.Add([&](Mission& mission) { completed.push_back(mission.Id()); });

    manager->LoadMissionsForCurrentLevel(false);

    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "HUB_RescuePrincess");
    EXPECT_EQ(manager->CurrentMission()->LevelNumber(), 0);
    EXPECT_THAT(services->CallsStartingWith("AddTaskCardData"),
                ElementsAre("AddTaskCardData HUB_RescuePrincess started"));
    // Starting the rescue adds its card, but it is not tracked as a story mission's start.
    EXPECT_TRUE(services->CallsStartingWith("TrackMissionStartState").empty());

    // Switched off before the claim: the completion calls TryToShowMission, which would otherwise
    // create the rescue again in place of Live.
    services->rescuePrincessActive = false;
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    EXPECT_TRUE(completed.empty());  // the rescue is no mission of the list
    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Live");
}

TEST_F(MissionsManagerTest, LiveStoryMissionStaysWhenTheRescueStarts) {
    SetUpHomeStory();
    RegisterTemplate("Hub", "HUB_RescuePrincess");
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(false);
    // The rescue becomes active only after Live was created, so the call below takes the early
    // return for a mission already live.
    services->rescuePrincessActive = true;
    manager->TryToShowMission(true, false);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Live");
}

TEST_F(MissionsManagerTest, FinishedMissionWaitsForTheCameraAndTheIslandQueue) {
    SetUpHomeStory();
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    Engine::Ref<Engine::SceneObject> finished = manager->CurrentMission()->SceneObject();
    // Both reasons to wait are set, then lifted one after the other, to show that either of them
    // alone keeps the finished object alive.
    services->cameraFocusActive = true;
    services->gameSessionActions = true;
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    // The next mission does not wait: the finished one leaves _currentMission at once and only its
    // object lingers.
    EXPECT_EQ(manager->CurrentMission()->Id(), "Next");

    StepFrames(3);
    EXPECT_TRUE(finished);
    // The session actions still hold the object back after the camera is free.
    services->cameraFocusActive = false;
    StepFrames(3);
    EXPECT_TRUE(finished);
    services->gameSessionActions = false;
    // Nothing blocks any longer, so the waiting routine gets to destroy the object within these
    // two frames.
    StepFrames(2);
    EXPECT_FALSE(finished);
}

TEST_F(MissionsManagerTest, ProgressCountsDoneMissionsRoundedDown) {
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level",
        "_missions": ["M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"]}])");
    for (int i = 1; i <= 8; ++i) {
        RegisterTemplate("Level", "M" + std::to_string(i));
        if (i <= 5) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted("M" + std::to_string(i));
        }
    }
    // The set has no links and is there for its level name, which finds the list with
    // mission-based progress.
    AddIsland("Level", {});
    AddManager()->LoadMissionsForCurrentLevel(true);
    // Five of eight are done: 500 / 8 is 62.5, stored as 62.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Level"), 62);
}

TEST_F(MissionsManagerTest, LastCompletionMarksTheIslandCompleted) {
    InstallMissionSettings(R"("_missions": [{"_levelName": "Isle", "_missions": ["I1"]},
                                            {"_levelName": "Level", "_missions": ["H1"]}])");
    RegisterTemplate("Isle", "I1");
    RegisterTemplate("Level", "H1");
    // Progress is written only if the saved location equals the loaded level, so the save has to
    // be on Isle as well.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Isle", TravelType::Ship);
    AddIsland("Isle", {});
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    // The only mission is done, so no ids are open: (1 - 0) * 100 / 1 = 100, and the empty open
    // list also marks the island as completed.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Isle"), 100);
    EXPECT_TRUE(SaveArea<IslandsArea>(save)->WasIslandCompleted("Isle"));
    // The home story does not follow by itself, although H1 is open: a completion only looks at
    // the loaded list, and the fallback is chosen at a level load.
    EXPECT_EQ(manager->CurrentMission(), nullptr);
}

// An island without open missions runs the home island's story; its own progress stays.
TEST_F(MissionsManagerTest, HomeStoryOnAnotherIslandLeavesThatIslandsProgress) {
    InstallMissionSettings(R"("_missions": [{"_levelName": "Isle", "_missions": ["I1"]},
                                            {"_levelName": "Level", "_missions": ["H1", "H2"]}])");
    RegisterTemplate("Isle", "I1");
    RegisterTemplate("Level", "H1");
    RegisterTemplate("Level", "H2");
    // Leaves Isle without open missions, so the load falls back to the home list while the saved
    // location stays Isle.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("I1");
    SaveArea<LocationArea>(save)->SetCurrentLocation("Isle", TravelType::Ship);
    SaveArea<IslandsArea>(save)->SetIslandProgressValue("Isle", 100);
    AddIsland("Isle", {});
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    EXPECT_EQ(manager->MissionLevel(), "Level");
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    // Completing H1 makes one of two home missions done. Without the comparison of location and
    // level, that 50 would be written over Isle's 100.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Isle"), 100);
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Level"), 0);
}

// A completion whose id is no longer open raises no event, but the mission must still be taken
// down.
TEST_F(MissionsManagerTest, CompletionOutsideTheOpenListStillEndsTheMission) {
    SetUpHomeStory();
    auto manager = AddManager();
    std::vector<std::string> completed;
    manager->MissionCompleted.Add([&](Mission& mission) { completed.push_back(mission.Id()); });
    manager->LoadMissionsForCurrentLevel(true);
    Engine::Ref<Engine::SceneObject> live = manager->CurrentMission()->SceneObject();
    manager->SceneObject()->SetActive(false);  // disabling the manager empties the open list
    manager->SceneObject()->SetActive(true);

    LiveCondition(*manager).Raise(3);
    ClaimReward();

    EXPECT_TRUE(completed.empty());
    // The emptied list is not refilled by enabling the manager again, so Next does not start
    // either.
    EXPECT_EQ(manager->CurrentMission(), nullptr);
    // The destroy routine was started by the claim, after the manager was active again, and
    // finishes in this frame.
    StepFrame();
    EXPECT_FALSE(live);
}

}  // namespace
}  // namespace Game::Testing
