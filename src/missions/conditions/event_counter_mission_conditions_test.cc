/*
 * Runs each counting kind of mission condition against a real save and checks its count after
 * every report. A test starts a mission from a type name and JSON fields, changes an area of the
 * save or raises an event, and reads the count back through the MissionCondition it was given. The
 * first test is a table that sends several kinds through the same steps: a report that must not
 * count, reports up to the target, then one after the stop. The others cover what the table
 * cannot: another level, progress kept over a restart, and the two trip kinds, which follow the
 * saved trip counter instead of kills.
 */
#include "missions/conditions/event_counter_mission_conditions.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "world/location.h"

namespace Game::Testing {
namespace {

class EventCounterMissionConditionsTest : public MissionsTest {
protected:
    // Puts the id last so that it can default to "Count". Two starts with that default share one
    // id, which the restart test relies on to find its earlier progress again.
    MissionCondition& StartMission(const std::string& type, const std::string& fields,
                                   const std::string& id = "Count") {
        return StartConditionMission(id, type, fields);
    }

    // The level the test's scene loads as.
    static std::string AddLocation() {
        // Only the level's name is handed back; the object stays in the scene, where the arena
        // kind can find the level it is on.
        auto root = Engine::SceneObject::Create("Location");
        return root->AddComponent<Location>()->LevelName();
    }
};

TEST_F(EventCounterMissionConditionsTest, EachReportThatCountsAddsOneAndOthersAddNothing) {
    using Step = std::function<void(GameSaveData&)>;
    const auto kill = [](AIEnemyType type, AIEnemyClass enemyClass) {
        // The enum values are captured by copy because the returned step runs long after this call
        // has ended; captured references would dangle.
        return [=](GameSaveData& s) {
            AreaOf<MissionsArea>(s).AddEnemyKilled(type, enemyClass);
        };
    };
    const Step nothing = [](GameSaveData&) {
    };
    // Needed before the table is built, since the arena case writes this name into its JSON.
    const std::string level = AddLocation();

    struct Case {
        std::string name;
        std::string type;
        // A fragment that starts with its own comma, as it is pasted after the target: the class
        // case becomes {"_targetValue": 3, "_enemyClass": "Tank"}. An empty fragment leaves the
        // target alone.
        std::string fields;  // beside the target of 3
        Step counted;
        // A near miss where the kind has a filter, such as an Archer killed when Tanks are asked
        // for; kinds that take every report have nothing to ignore.
        Step ignored;
    };

    const Case cases[] = {
        {"any kill", "Game.KillEnemiesMissionCondition", "",
         kill(AIEnemyType::Goblin, AIEnemyClass::Soldier), nothing},
        {"kill of a class", "Game.KillEnemyClassMissionCondition", R"(, "_enemyClass": "Tank")",
         kill(AIEnemyType::Goblin, AIEnemyClass::Tank),
         kill(AIEnemyType::Goblin, AIEnemyClass::Archer)},
        {"kill of a type", "Game.KillEnemyTypeMissionCondition", R"(, "_enemyType": "Wolf")",
         kill(AIEnemyType::Wolf, AIEnemyClass::Soldier),
         kill(AIEnemyType::Goblin, AIEnemyClass::Soldier)},
        {"kill of listed types", "Game.KillEnemyTypesMissionCondition",
         R"(, "_enemyTypes": ["Wolf", "Goblin"])", kill(AIEnemyType::Goblin, AIEnemyClass::Tank),
         kill(AIEnemyType::Ant, AIEnemyClass::Tank)},
        {"kill on this arena", "Game.KillArenaTypeEnemiesMissionCondition",
         R"(, "_arenaType": ")" + level + "\"", kill(AIEnemyType::Wolf, AIEnemyClass::Soldier),
         nothing},
        {"trade-port order", "Game.TradePortOrderMissionCondition", "",
         [](GameSaveData& s) { AreaOf<TradePortArea>(s).CompleteTradePortOrder(); }, nothing},
        {"ability attack", "Game.UseAbilityAttackMissionCondition", "",
         [](GameSaveData&) { AbilityAttackUses::AbilityAttackUsed().Raise({}); }, nothing},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own id, Count1, Count2 and so on, so that no case can go on from
        // progress kept under another's id.
        MissionCondition& condition = StartMission(c.type, R"({"_targetValue": 3)" + c.fields + "}",
                                                   "Count" + std::to_string(++index));
        // Sent first, while the count is still 0, so that a wrongly counted report shows up at
        // once.
        c.ignored(*save);
        EXPECT_EQ(condition.CurrentValue(), 0);
        c.counted(*save);
        c.counted(*save);
        // Two reports against a target of 3 leave the mission open; the third closes it. This pins
        // both the step of one and the exact point of completion.
        EXPECT_EQ(condition.CurrentValue(), 2);
        EXPECT_FALSE(condition.WasPerformed());
        c.counted(*save);
        EXPECT_TRUE(condition.WasPerformed());
        // Stopped, it hears nothing more.
        condition.DeInitialize();
        c.counted(*save);
        EXPECT_EQ(condition.CurrentValue(), 3);
        // The condition reference dies with the mission here, so nothing may read it after this
        // line.
        DestroyConditionMission();
    }
}

TEST_F(EventCounterMissionConditionsTest, KillsOnAnotherLevelThanTheArenaDoNotCount) {
    AddLocation();
    // The scene's level is not Arena_9, so the kill below is of a fitting kind but in the wrong
    // place.
    MissionCondition& condition =
        StartMission("Game.KillArenaTypeEnemiesMissionCondition", R"({"_arenaType": "Arena_9"})");
    SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Wolf, AIEnemyClass::Soldier);
    EXPECT_EQ(condition.CurrentValue(), 0);
}

TEST_F(EventCounterMissionConditionsTest, ACountGoesOnFromTheProgressKeptByTheLastRun) {
    // A target of 5 keeps the mission unfinished after two kills, so what the restart brings back
    // is a partial count and not a completion.
    MissionCondition& first =
        StartMission("Game.KillEnemiesMissionCondition", R"({"_targetValue": 5})");
    SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Wolf, AIEnemyClass::Soldier);
    SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Wolf, AIEnemyClass::Soldier);
    EXPECT_EQ(first.CurrentValue(), 2);
    // From here on the first reference belongs to the ended run and must not be used.
    Restart();

    MissionCondition& restored =
        StartMission("Game.KillEnemiesMissionCondition", R"({"_targetValue": 5})");
    // The count is already 2 before any new kill, so it came from the kept progress; the next kill
    // then makes it 3 and not 1.
    EXPECT_EQ(restored.CurrentValue(), 2);
    SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Wolf, AIEnemyClass::Soldier);
    EXPECT_EQ(restored.CurrentValue(), 3);
}

TEST_F(EventCounterMissionConditionsTest, ATripMissionTracksItsIdAndReadsTheSavedTripCounter) {
    MissionCondition& condition =
        StartMission("Game.MakeTripMissionCondition", R"({"_targetValue": 2})", "Trip");
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialMakeTripID(), "Trip");
    // The counter reaches the target of 2 while the condition runs.
    SaveArea<ExperienceArea>(save)->SetTutorialCompleteTripCounter(2);
    // Read only at the start.
    EXPECT_EQ(condition.CurrentValue(), 0);
    condition.DeInitialize();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialMakeTripID(),
              "Trip");  // not completed: still tracked

    // The second start reads the saved 2, which meets the target without a further trip.
    condition.Initialize();
    EXPECT_TRUE(condition.WasPerformed());
    // Must come before the stop: the tracked id is expected to be cleared only when the save
    // already lists the mission as completed.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Trip");
    condition.DeInitialize();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialMakeTripID(), "");
}

TEST_F(EventCounterMissionConditionsTest, LeavingTheIslandOnceCompletes) {
    MissionCondition& condition = StartMission("Game.LeaveIslandMissionCondition", "{}");
    EXPECT_FALSE(condition.WasPerformed());
    // Unlike the trip kind above, this one follows the counter while it runs, and with no target
    // in its fields a single trip is enough.
    SaveArea<ExperienceArea>(save)->SetTutorialCompleteTripCounter(1);
    EXPECT_TRUE(condition.WasPerformed());
}

}  // namespace
}  // namespace Game::Testing
