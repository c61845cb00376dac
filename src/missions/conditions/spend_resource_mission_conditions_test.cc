/*
 * Checks how storage changes become mission progress, and how lottery plays are counted through
 * the save. Hold sets an absolute amount, so a spend is staged as a higher amount followed by a
 * lower one. Where a test calls Restart, the save's contents carry over to the next mission, which
 * is what the baseline and lottery tests rely on.
 */
#include "missions/conditions/spend_resource_mission_conditions.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "missions/conditions/play_lottery_mission_condition.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

class SpendResourceMissionConditionsTest : public MissionsTest {
protected:
    // The id matters because mission state is saved under it: reusing "Spend" after a restart
    // resumes the earlier mission, while another id starts afresh.
    MissionCondition& StartMission(const std::string& type, const std::string& fields,
                                   const std::string& missionFields = "{}",
                                   const std::string& id = "Spend") {
        return StartConditionMission(id, type, fields, missionFields);
    }

    // `count` is the new total, not a difference, and `placement` is the label the spend
    // conditions filter on.
    void Hold(ResourceType type, int count, const std::string& placement = "") {
        SaveArea<ResourceStorageArea>(save)->SetResourceAmountForPlayer(type, count, placement);
    }
};

// What one storage change from 10 adds, by kind and placement.
TEST_F(SpendResourceMissionConditionsTest, ASpendCounterAddsDecreasesWithAnAcceptedPlacement) {
    // Stands for a running lottery event whose keys are tickets; without it the lottery row would
    // add nothing.
    services->lotteryResource = ResourceType::Ticket;

    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        ResourceType resource;
        // The amount after the change; each row starts from 10, so 4 means 6 spent.
        int to;
        const char* placement;
        int added;
    };

    // The rows with an empty placement show the two filters apart: the any-resource kind accepts
    // it, fast travel does not.
    const Case cases[] = {
        {"any spend, its placement", "Game.SpendAnyResourceMissionCondition",
         R"({"_resourceType": "Wood", "_placement": "market"})", ResourceType::Wood, 4, "market",
         6},
        {"any spend, no placement", "Game.SpendAnyResourceMissionCondition",
         R"({"_resourceType": "Wood", "_placement": "market"})", ResourceType::Wood, 4, "", 6},
        {"any spend, another placement", "Game.SpendAnyResourceMissionCondition",
         R"({"_resourceType": "Wood", "_placement": "market"})", ResourceType::Wood, 4, "build", 0},
        {"any spend, another resource", "Game.SpendAnyResourceMissionCondition",
         R"({"_resourceType": "Wood", "_placement": "market"})", ResourceType::Stone, 4, "market",
         0},
        {"any spend, a gain", "Game.SpendAnyResourceMissionCondition",
         R"({"_resourceType": "Wood", "_placement": "market"})", ResourceType::Wood, 14, "market",
         0},
        {"fast travel", "Game.TravelToLocationMissionCondition", "{}", ResourceType::PortalToken, 9,
         "use_fast_travel", 1},
        {"fast travel needs its placement", "Game.TravelToLocationMissionCondition", "{}",
         ResourceType::PortalToken, 9, "", 0},
        {"lottery keys of the running event", "Game.SpendValentineKeyMissionCondition", "{}",
         ResourceType::Ticket, 7, "event_lottery", 3},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the mission starts, so this write is not among the changes it sees.
        Hold(c.resource, 10);
        // The rows share one save, so each gets its own id ("Spend1", "Spend2" and so on) and no
        // cached state, which keeps one row's progress out of the next.
        MissionCondition& condition = StartMission(
            c.type, c.fields, R"({"_useCachedState": false})", "Spend" + std::to_string(++index));
        Hold(c.resource, c.to, c.placement);
        EXPECT_EQ(condition.CurrentValue(), c.added);
        // Ends the mission before the next row sets its amount back to 10.
        DestroyConditionMission();
    }
}

TEST_F(SpendResourceMissionConditionsTest, LotteryKeysDoNotCountWhileNoEventRuns) {
    // No lottery resource is set in this test, so the condition has no type to watch. The drop
    // from 10 to 5 has the right placement and would otherwise add 5.
    MissionCondition& condition = StartMission("Game.SpendValentineKeyMissionCondition", "{}");
    Hold(ResourceType::Ticket, 10, "event_lottery");
    Hold(ResourceType::Ticket, 5, "event_lottery");
    EXPECT_EQ(condition.CurrentValue(), 0);
}

TEST_F(SpendResourceMissionConditionsTest,
       ASoldSetCountsOnlyDecreasesAndKeepsItsBaselineAcrossRuns) {
    Hold(ResourceType::Wood, 10);
    Hold(ResourceType::Stone, 5);
    MissionCondition& condition = StartMission("Game.SellResourceSetMissionCondition",
                                               R"({"_targetValue": 8,
                                                   "_resourceTypes": ["Wood", "Stone"]})");
    // The 15 items already held are the baseline, not progress.
    EXPECT_EQ(condition.CurrentValue(), 0);
    // 10 wood and 5 stone, saved as soon as the mission starts.
    EXPECT_EQ(SaveArea<MissionsArea>(save)->GetMissionAdditionalStateValue("Spend"), 15);
    Hold(ResourceType::Wood, 7);   // 3 sold
    Hold(ResourceType::Stone, 9);  // a gain raises the baseline only
    EXPECT_EQ(condition.CurrentValue(), 3);
    // 7 wood and 9 stone. The gain of 4 stone moved the baseline from 12 to 16 without touching
    // the 3 already counted.
    EXPECT_EQ(SaveArea<MissionsArea>(save)->GetMissionAdditionalStateValue("Spend"), 16);
    Restart();

    // The next run starts from the stored baseline, so what was sold meanwhile counts.
    Hold(ResourceType::Stone, 6, "market");
    MissionCondition& restored = StartMission("Game.SellResourceSetMissionCondition",
                                              R"({"_targetValue": 8,
                                                  "_resourceTypes": ["Wood", "Stone"]})");
    // Stone fell from 9 to 6 while no mission was listening. At the start 7 + 6 = 13 is compared
    // with the stored 16, and the missing 3 are added to the 3 restored from the first run.
    EXPECT_EQ(restored.CurrentValue(), 6);
}

TEST_F(SpendResourceMissionConditionsTest, AHeldSetIsFollowedUpAndDownWithoutABaselineOfZero) {
    Hold(ResourceType::Wood, 4);
    SaveArea<MissionsArea>(save)->SetMissionAdditionalStateValue("Spend", 0);  // counts as absent
    // Both flags are off, which selects the branch that copies the held amount into the value.
    MissionCondition& condition =
        StartMission("Game.SellResourceSetMissionCondition",
                     R"({"_targetValue": 8, "_resourceTypes": ["Wood"]})",
                     R"({"_useCachedState": false, "_ignorePreviousReachedTarget": false})");
    EXPECT_EQ(condition.CurrentValue(), 4);
    Hold(ResourceType::Wood, 2);
    // The value falls with the stock; a counter of sold items would have gone up by 2 here.
    EXPECT_EQ(condition.CurrentValue(), 2);
    Hold(ResourceType::Wood, 6);
    EXPECT_EQ(condition.CurrentValue(), 6);
}

// The save carries the lottery count: a mission restored with more than the counter raises it,
// and reaching the target starts the next lottery mission from 0.
TEST_F(SpendResourceMissionConditionsTest, TheLotteryCountIsCarriedInTheSaveAndResetAtTheTarget) {
    LotteryPlays::RecordPlay(
        *SaveArea<LotteryAndMedalsArea>(save));  // no lottery mission yet: starts over
    EXPECT_EQ(SaveArea<LotteryAndMedalsArea>(save)->CurrentLotteyCounter(), 0);
    MissionCondition& condition =
        StartMission("Game.PlayLotteryMissionCondition", R"({"_targetValue": 3})");
    // Starting the mission marks lottery progress in the save. The play recorded before it left
    // the counter at 0, while the two after it are counted.
    EXPECT_TRUE(SaveArea<LotteryAndMedalsArea>(save)->HasLotteryMissionProgress());
    LotteryPlays::RecordPlay(*SaveArea<LotteryAndMedalsArea>(save));
    LotteryPlays::RecordPlay(*SaveArea<LotteryAndMedalsArea>(save));
    EXPECT_EQ(condition.CurrentValue(), 2);
    Restart();

    SaveArea<LotteryAndMedalsArea>(save)->SetCurrentLotteyCounter(
        1);  // behind the mission's cached 2
    MissionCondition& restored =
        StartMission("Game.PlayLotteryMissionCondition", R"({"_targetValue": 3})");
    // The larger of the two counts wins: the mission's 2 raises the saved 1, so no play is lost.
    EXPECT_EQ(SaveArea<LotteryAndMedalsArea>(save)->CurrentLotteyCounter(), 2);
    // The third play takes the count from 2 to the target of 3, which completes the mission and
    // clears both the counter and the progress mark.
    LotteryPlays::RecordPlay(*SaveArea<LotteryAndMedalsArea>(save));
    EXPECT_TRUE(restored.WasPerformed());
    EXPECT_EQ(SaveArea<LotteryAndMedalsArea>(save)->CurrentLotteyCounter(), 0);
    EXPECT_FALSE(SaveArea<LotteryAndMedalsArea>(save)->HasLotteryMissionProgress());
    // The finished mission is closed before the next one starts on the same counter.
    restored.DeInitialize();

    // A new id means no cached value from "Spend" can be picked up, so the 0 below shows that the
    // saved counter really was reset.
    MissionCondition& next =
        StartMission("Game.PlayLotteryMissionCondition", R"({"_targetValue": 3})", "{}", "Next");
    EXPECT_EQ(next.CurrentValue(), 0);
}

}  // namespace
}  // namespace Game::Testing
