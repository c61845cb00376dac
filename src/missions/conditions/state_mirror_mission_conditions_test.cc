/*
 * Checks mission values against a save that is changed underneath them. The first test is a table
 * handed to RunSaveCases, the second runs both arena kinds through one loop, and the last two step
 * frames by hand to follow the trade port's waits. Progress is driven through the save or
 * ForceComplete, so the event handlers are exercised too.
 */
#include "missions/conditions/state_mirror_mission_conditions.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "missions/conditions/progress_mission_conditions.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

class StateMirrorMissionConditionsTest : public MissionsTest {
protected:
    // Puts the id last so that it can be left out. A test that starts several missions passes its
    // own ids, as the arena test does.
    MissionCondition& StartMission(const std::string& type, const std::string& fields,
                                   const std::string& missionFields = "{}",
                                   const std::string& id = "Mirror") {
        return StartConditionMission(id, type, fields, missionFields);
    }
};

TEST_F(StateMirrorMissionConditionsTest, EachKindReadsItsQuantityAtTheStartAndFollowsIt) {
    // Mill and Saw share PlayerPower, the factory condition's default type, while Boat has
    // another. The farm's capacity of 6 is the bound for the two animal cases.
    const std::string settings(
        R"({"_farmSettings": {"_farmDescriptors": [{"_farmId": "Farm", "_maxCount": 6}]},
        "_resourceFactoryAndMineSettings": {"_dedicatedFactories": [
            {"_productId": "Mill", "_recieverId": "MillReceiver", "_upgradeType": "PlayerPower"},
            {"_productId": "Saw", "_recieverId": "SawReceiver", "_upgradeType": "PlayerPower"},
            {"_productId": "Boat", "_recieverId": "BoatReceiver", "_upgradeType": "PlayerHealth"}]}})");
    // Each row gives a name, the condition type, its fields, the mission's fields, the save before
    // the start, the value expected then, a later change and the value expected after it.
    const SaveCase cases[] = {
        {"arena level mirrored", "Game.SpecialArenaLevelMissionCondition", R"({"_targetValue": 4})",
         R"({"_useCachedState": false})",
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetSpecialArenaLevelIndex(2); }, 2,
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetSpecialArenaLevelIndex(3); }, 3},
        {"arena levels counted with a cached state", "Game.SpecialArenaLevelMissionCondition",
         R"({"_targetValue": 4})", "{}",
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetSpecialArenaLevelIndex(2); }, 0,
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetSpecialArenaLevelIndex(7); }, 1},
        {"animals of the farm", "Game.PurchaseAnimalMissionCondition",
         R"({"_targetValue": 4, "_farmProductId": "Farm"})", "{}",
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetAnimalCount("Farm", 1); }, 1,
         [](GameSaveData& s) {
             // The other farm's count equals the target of 4, yet the value must end at this
             // farm's own 3.
             AreaOf<ProductionArea>(s).SetAnimalCount("OtherFarm", 4);
             AreaOf<ProductionArea>(s).SetAnimalCount("Farm", 3);
         },
         3},
        {"a target at the farm's capacity is done at once", "Game.PurchaseAnimalMissionCondition",
         R"({"_targetValue": 6, "_farmProductId": "Farm"})", "{}",
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetAnimalCount("Farm", 1); }, 1,
         [](GameSaveData&) {}, 1},
        {"the highest dedicated factory, then any change",
         "Game.UpgradeAnyDedicatedFactoryMissionCondition", R"({"_targetValue": 5})", "{}",
         [](GameSaveData& s) {
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("MillReceiver", UpgradeType::PlayerPower)
                 .SetLevelIndex(1);
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("SawReceiver", UpgradeType::PlayerPower)
                 .SetLevelIndex(2);
             // Boat's 4 is the highest level but of the wrong type, so the starting value is the
             // larger of 1 and 2.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("BoatReceiver", UpgradeType::PlayerHealth)
                 .SetLevelIndex(4);
         },
         2,
         [](GameSaveData& s) {
             // Mill only draws level with Saw, so the highest stays 2; the value still jumps to
             // the target of 5, because any change completes.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("MillReceiver", UpgradeType::PlayerPower)
                 .SetLevelIndex(2);
         },
         5},
    };
    RunSaveCases(cases, settings, "Mirror");
}

// Both arena kinds: with a cached state the index moves by the target, without it becomes the
// target; the save's event then moves the value.
TEST_F(StateMirrorMissionConditionsTest, TheArenaKindsForcedCompletionWritesTheSavedIndex) {
    // The member pointers let one loop body read and write either arena's index.
    struct Case {
        const char* type;
        std::int32_t (CavesArea::*index)() const;
        void (CavesArea::*setIndex)(std::int32_t);
    };

    const Case cases[] = {
        {"Game.SpecialArenaLevelMissionCondition", &CavesArea::SpecialArenaLevelIndex,
         &CavesArea::SetSpecialArenaLevelIndex},
        {"Game.ArenaLevelMissionCondition", &CavesArea::ArenaLevelIndex,
         &CavesArea::SetArenaLevelIndex},
    };
    // Raised once per pass and added to the ids, giving Cached1 and Mirrored1, then Cached2 and
    // Mirrored2, so no id is used twice.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CavesArea& s = *SaveArea<CavesArea>(save);
        (s.*c.setIndex)(2);
        MissionCondition& cached = StartMission(c.type, R"({"_targetValue": 3})", "{}",
                                                "Cached" + std::to_string(++index));
        cached.ForceComplete();
        EXPECT_EQ((s.*c.index)(), 5);         // index + target
        EXPECT_EQ(cached.CurrentValue(), 1);  // one raise heard

        MissionCondition& mirrored =
            StartMission(c.type, R"({"_targetValue": 3})", R"({"_useCachedState": false})",
                         "Mirrored" + std::to_string(index));
        // The cached half left the index at 5, so forcing lowers it to the target of 3 instead of
        // adding to it.
        mirrored.ForceComplete();
        EXPECT_EQ((s.*c.index)(), 3);
        EXPECT_TRUE(mirrored.WasPerformed());
    }
}

// The trade port's production: the target level is held back for the delay, the trade port's
// own report and the camera following again; other levels are taken at once.
TEST_F(StateMirrorMissionConditionsTest, TheTradePortLevelWaitsForTheDelayTheReportAndTheCamera) {
    // The camera starts without a target, which keeps the last wait closed until one is set below.
    auto camera = NewGameplayCamera();
    StepFrame(0.1f);
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(0);
    MissionCondition& condition = StartMission("Game.UpgradeTradePortProductionMissionCondition",
                                               R"({"_targetValue": 2, "_delay": 1.0})");
    EXPECT_EQ(condition.CurrentValue(), 0);
    // Level 1 is not the target, so it is taken with no frame stepped in between.
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(1);
    EXPECT_EQ(condition.CurrentValue(), 1);

    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(2);
    // Five frames make 0.5 seconds, half of the delay of 1.0.
    StepFrames(5, 0.1f);
    EXPECT_EQ(condition.CurrentValue(), 1);  // the delay runs
    // Now 1.5 seconds have passed since the change, so the delay is over and only the unseen
    // report holds the value back.
    StepFrames(10, 0.1f);
    EXPECT_EQ(condition.CurrentValue(), 1);  // the trade port has not shown its change
    SaveArea<TradePortArea>(save)->SetTradePortInfoWasShown(true);
    StepFrames(3, 0.1f);
    EXPECT_EQ(condition.CurrentValue(), 1);  // the camera follows nothing
    // With a camera target the last wait can end, and the routine writes the level 2 it was
    // started with.
    auto hero = NewCameraTarget({0, 0, 0});
    camera->SetTarget(hero.Get());
    StepFrames(3, 0.1f);
    EXPECT_EQ(condition.CurrentValue(), 2);
    EXPECT_TRUE(condition.WasPerformed());
}

// The report and the camera target are in place before the start, so the delay is the only wait
// that still holds the completion back.
TEST_F(StateMirrorMissionConditionsTest, AForcedTradePortCompletionTakesTheSameRoad) {
    auto camera = NewGameplayCamera();
    auto hero = NewCameraTarget({0, 0, 0});
    camera->SetTarget(hero.Get());
    SaveArea<TradePortArea>(save)->SetTradePortInfoWasShown(true);
    StepFrame(0.1f);
    MissionCondition& condition = StartMission("Game.UpgradeTradePortProductionMissionCondition",
                                               R"({"_targetValue": 3, "_delay": 0.5})");
    // The saved level becomes 3 at once, while the condition stays unperformed until its routine
    // has run.
    condition.ForceComplete();
    EXPECT_EQ(SaveArea<TradePortArea>(save)->PortProduction().LevelIndex(), 3);
    EXPECT_FALSE(condition.WasPerformed());
    // Eight frames make 0.8 seconds, past the delay of 0.5 with some frames to spare for the two
    // checks after it.
    StepFrames(8, 0.1f);
    EXPECT_TRUE(condition.WasPerformed());
}

}  // namespace
}  // namespace Game::Testing
