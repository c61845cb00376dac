/*
 * Drives the rescue fight through fake mission services and reads the outcome from the save.
 * StartMission asks the services for enemies, which keep the asked types in rescueEnemies and a
 * kill callback for each in rescueEnemyKills; the tests call those callbacks in place of a fight.
 * The recorded action is then checked in the save's MissionsArea. Separate tests cover when the
 * mission counts as active and when the scene has a set.
 */
#include "missions/story/rescue_princess_mission_set.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// The same id names the mission whose state is set and the action that is completed, so started
// and recorded differ only in the call made with it.
const std::string kRescue(Mission::HUB_RescuePrincess);

class RescuePrincessMissionSetTest : public MissionsTest {
protected:
    // An island whose enemies the test fells by hand.
    RescuePrincessMissionSetTest() { services->makesRescueEnemies = true; }

    // The set with three spawn points and one enemy type.
    Engine::Ref<RescuePrincessMissionSet> NewSet(int points = 3) {
        auto object = Engine::SceneObject::Create("RescuePrincessMissionSet");
        std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;
        // With 0 points the list stays empty, which is how a set without a fight is made.
        for (int i = 0; i < points; ++i) {
            spawnPoints.push_back(Engine::SceneObject::Create("Point", object->Transform()));
        }
        auto set = object->AddComponent<RescuePrincessMissionSet>();
        // One type serves however many points there are: three points ask for Golem three times.
        set->SetEnemies(std::move(spawnPoints), {AIEnemyType::Golem});
        return set;
    }

    // Keeps repeats, so a rescue recorded twice would show as two entries.
    std::vector<std::string> heardActions;
};

TEST_F(RescuePrincessMissionSetTest, ActiveOnlyOnTheHomeIslandWhileStartedAndNotYetRecorded) {
    struct Case {
        const char* name;
        const char* location;
        bool escaped;
        bool started;
        bool recorded;
        bool active;
    };

    // The first row meets all four conditions and each later row breaks exactly one, so a failing
    // row names the condition that is not checked.
    const std::vector<Case> cases = {
        {"running", "Level", true, true, false, true},
        {"another island", "Level_2", true, true, false, false},
        {"not escaped", "Level", false, true, false, false},
        {"not started", "Level", true, false, false, false},
        {"done", "Level", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a save of its own: a restart alone keeps the save.
        provider = std::make_shared<RecordingProvider>();
        Restart();
        SaveArea<LocationArea>(save)->SetCurrentLocation(c.location, TravelType::Ship);
        SaveArea<ProductionArea>(save)->SetPrincessWasEscaped(c.escaped);
        // A state value of 0 already counts as started; the row that is not started has no value
        // written at all.
        if (c.started) {
            SaveArea<MissionsArea>(save)->SetMissionStateValue(kRescue, 0);
        }
        if (c.recorded) {
            SaveArea<MissionsArea>(save)->CompleteMissionAction(kRescue);
        }
        EXPECT_EQ(RescuePrincessMissionSet::HasActiveMission(), c.active);
    }
}

TEST_F(RescuePrincessMissionSetTest, EveryEnemyIsCountedAtOnceAndTheLastFallRecordsTheRescueOnce) {
    SaveArea<MissionsArea>(save)->MissionActionCompleted.Add(
        [this](const std::string& id) { heardActions.push_back(id); });
    auto set = NewSet();
    set->StartMission();
    EXPECT_EQ(set->EnemyCount(), 3);
    EXPECT_THAT(services->rescueEnemies, ElementsAre("Golem", "Golem", "Golem"));
    const auto& kills = services->rescueEnemyKills;
    ASSERT_EQ(kills.size(), 3u);
    // The falls come out of order, 0, 2, then 1, so the rescue must hang on the number still
    // standing and not on which point's enemy falls last.
    kills[0]();
    kills[2]();
    EXPECT_FALSE(SaveArea<MissionsArea>(save)->IsMissionActionCompleted(kRescue));
    kills[1]();
    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionActionCompleted(kRescue));
    kills[1]();  // a second report of one fall
    EXPECT_THAT(heardActions, ElementsAre(kRescue));
}

// Both sets end with a count of 0, yet only the second records the rescue. The empty set goes
// first because the record stays in the save and would spoil its check.
TEST_F(RescuePrincessMissionSetTest, NoPointsNeverCompletesAndNoEnemiesAtAllRecordsAtOnce) {
    auto empty = NewSet(0);
    empty->StartMission();
    EXPECT_EQ(empty->EnemyCount(), 0);
    EXPECT_FALSE(SaveArea<MissionsArea>(save)->IsMissionActionCompleted(kRescue));

    services->makesRescueEnemies = false;
    auto unmade = NewSet();
    unmade->StartMission();
    EXPECT_EQ(unmade->EnemyCount(), 0);
    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionActionCompleted(kRescue));
}

TEST_F(RescuePrincessMissionSetTest, TheCameraShowsTheSetOnlyWhenTheSceneHasOne) {
    RescuePrincessMissionSet::FocusCameraAction();  // no set, no camera: nothing
    auto set = NewSet();
    EXPECT_EQ(RescuePrincessMissionSet::Instance(), set);
    // The test still holds the set, so an empty Instance here comes from the deactivation and not
    // from the set being gone.
    set->SceneObject()->SetActive(false);
    EXPECT_FALSE(RescuePrincessMissionSet::Instance());
}

}  // namespace
}  // namespace Game::Testing
