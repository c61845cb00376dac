/*
 * Runs a stall through whole orders on a test clock and checks its receiver, its save and the
 * reports it sends. The fixture starts the stall services from a JSON descriptor and logs the
 * three shared events in one list, so a test can compare their order as well as their content. Run
 * moves time on, while Complete delivers the open order with the clock standing still. A restart
 * is played by writing the save, loading it again and building a new stall on the copy.
 */
#include "buildings/unlimited_stage_unlockable_by_resource.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/order_stall_test_support.h"
#include "buildings/unlimited_stage_rewards.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Two fixed orders, one loop price, a cooldown of 60 s from the third order on, three orders
// per interval; a progression reward and two loop rewards.
constexpr const char* kStall = R"([{"_id": "Stall",
    "_prices": [{"_price": [{"_type": "Wood", "_count": 2}]},
                {"_price": [{"_type": "Stone", "_count": 3}]}],
    "_loopPrices": [{"_weight": 1, "_price": {"_price": [{"_type": "Fish", "_count": 4}]}}],
    "_rewardProductionTimeSeconds": 60, "_stagesWithoutCooldown": 1,
    "_maxOrdersPerEventInterval": 3,
    "_progressionRewards": [{"Resources": [{"Type": "Money", "Value": 10}]}],
    "_loopRewards": [{"Resources": [{"Type": "Money", "Value": 1}]},
                     {"Resources": [{"Type": "Money", "Value": 2}]}]}])";

// The constructor starts the services with kStall, so a test that needs another descriptor or a
// reloaded save calls StartStalls again before it builds its stall.
class StallTest : public Testing::OrderStallTest {
protected:
    StallTest() {
        StartStalls(kStall);
        // The events are static and not tied to one stall, so these handlers keep working when a
        // test replaces its stall.
        UnlimitedStageUnlockableByResource::OnCreateOrder().Add(this, &StallTest::Created);
        UnlimitedStageUnlockableByResource::OnRemoveOrder().Add(this, &StallTest::Removed);
        UnlimitedStageUnlockableByResource::OnOrderUpdated().Add(this, &StallTest::Updated);
    }

    // The static events outlive the fixture. A handler left behind would be called on a destroyed
    // object when a later test opens an order.
    ~StallTest() override {
        UnlimitedStageUnlockableByResource::OnCreateOrder().Remove(this, &StallTest::Created);
        UnlimitedStageUnlockableByResource::OnRemoveOrder().Remove(this, &StallTest::Removed);
        UnlimitedStageUnlockableByResource::OnOrderUpdated().Remove(this, &StallTest::Updated);
    }

    void Created(UnlimitedStageUnlockableByResource& s) {
        cards.push_back("add " + s.GetMissionID());
    }

    // The event comes before the completed count changes, so GetMissionID still names the finished
    // order: completing the first logs "done Stall_order_mission_1", not "_2".
    void Removed(UnlimitedStageUnlockableByResource& s) {
        cards.push_back("done " + s.GetMissionID());
    }

    // The total is what the receiver now holds, not the size of the last delivery. Delivering the
    // whole first order logs "update 2".
    void Updated(UnlimitedStageUnlockableByResource&, int total) {
        cards.push_back("update " + std::to_string(total));
    }

    // Reads the order from the receiver, which looks up the price on the first call after a reset
    // and then keeps it. Sets are joined without a separator; the orders checked here have one
    // resource, as in "Wood 2".
    std::string Order() const {
        std::string text;
        for (const ResourceSet& set : receiver->ResourceSets()) {
            text += Runtime::EnumName(set.Type()) + " " + std::to_string(set.Count());
        }
        return text;
    }

    // The save as the next run reads it: written and loaded through its own steps.
    std::shared_ptr<GameSaveData> Saved() {
        // This has to run before the save is copied, so that what it prepares is in the copy.
        // OnAfterLoad then runs on the copy, not on the save in use.
        SaveArea<Loomwork::LoomGameSaveData>(save)->OnBeforeSave();
        std::shared_ptr<GameSaveData> next = Reloaded();
        SaveArea<Loomwork::LoomGameSaveData>(next)->OnAfterLoad();
        return next;
    }

    // A stall whose orders a reward action pays, which counts them off the limit.
    void NewPayingStall(UnlimitedStageUnlockableByResource::Parts parts) {
        auto reward =
            Engine::SceneObject::Create("Reward")->AddComponent<UnlimitedStageUnlockableReward>();
        // The reward has to be among the parts before the stall is built, but its owner can be set
        // only afterwards, because NewStall creates the stall.
        parts.actions.push_back(reward);
        NewStall(std::move(parts));
        reward->SetOwner(stall);
    }

    // A completed order, and the stall's next decision made.
    void Complete() {
        Deliver();
        // A frame of zero seconds lets the stall go on without moving the clock, so times taken
        // before and after Complete can be compared exactly.
        StepFrame(0);
    }

    // The shared events in the order they were raised, each entry starting with "add", "update" or
    // "done".
    std::vector<std::string> cards;
};

TEST_F(StallTest, OrdersOpenInTurnWithACooldownAndALimitThatRefills) {
    auto action =
        Engine::SceneObject::Create("NoOrdersAction")->AddComponent<UnlimitedNoOrdersEventAction>();
    UnlimitedStageUnlockableByResource::Parts parts;
    parts.noOrdersActions = {action};
    NewPayingStall(std::move(parts));
    // The action asks for a refresh time on behalf of its owner, so it needs the stall before the
    // limit is spent.
    action->Set(stall, "lunar_newyear");
    EXPECT_FALSE(OrderOpen()) << "the order opens after the delay";
    // Just past the one-second opening delay; the same wait follows the other orders that have no
    // cooldown.
    Run(1.1);
    ASSERT_TRUE(OrderOpen());
    EXPECT_EQ(Order(), "Wood 2");
    EXPECT_EQ(stall->GetMissionID(), "Stall_order_mission_1");
    EXPECT_THAT(Take("event_order"), ElementsAre("event_order_available order={} id=Stall"));

    Complete();
    EXPECT_FALSE(OrderOpen());
    EXPECT_FALSE(stall->IsBusy()) << "the first stage runs without a cooldown";
    Run(1.1);
    EXPECT_EQ(Order(), "Stone 3");

    Complete();
    EXPECT_TRUE(stall->IsBusy()) << "from the second completed order on";
    // The cooldown lasts 60 seconds. After 59 the order must still be closed; 2.2 more make 61.2,
    // which covers the cooldown and the one-second opening delay.
    Run(59);
    EXPECT_FALSE(OrderOpen());
    Run(2.2);
    ASSERT_TRUE(OrderOpen());
    // The two fixed prices are used up by the first two orders, so the third takes its price from
    // the loop list.
    EXPECT_EQ(Order(), "Fish 4");
    EXPECT_THAT(Take("event_character_mission_available"),
                ElementsAre("event_character_mission_available order={\"Fish\":4} "
                            "character_id=Stall"));
    EXPECT_THAT(cards,
                ElementsAre("add Stall_order_mission_1", "update 2", "done Stall_order_mission_1",
                            "add Stall_order_mission_2", "update 3", "done Stall_order_mission_2",
                            "add Stall_order_mission_3"));

    // The stall decides on the next order before the paid one is counted off the limit: the
    // third order leaves one to count, so a fourth opens.
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(save)->GetUnlimitedReceiverOrdersAmount("Stall"), 1);
    Complete();
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(save)->GetUnlimitedReceiverOrdersAmount("Stall"), 0);
    Run(61.1);
    ASSERT_TRUE(OrderOpen());
    EXPECT_EQ(stall->GetMissionID(), "Stall_order_mission_4");

    // The fourth spends the limit of three: no order until the event's record refreshes, an
    // hour later by the trusted clock.
    services->serverTime = services->now;
    events->refreshEventId = "lunar_newyear";
    // The fraction shows the rounding: the refresh time is set in whole seconds, so 3600.7 is
    // saved as 3600 after completion.
    events->refreshTime = services->now.AddSeconds(3600.7);
    const Runtime::DateTime completed = services->now;
    Complete();
    EXPECT_FALSE(OrderOpen());
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(save)->GetUnlimitedReceiverOrdersAmount("Stall"), 0);
    ASSERT_TRUE(receiver->HasSavedRefreshTimer());
    EXPECT_EQ(receiver->GetRefereshTime(), completed.AddSeconds(3600));
    // Half of the hour, long after the 60-second cooldown has ended, so what keeps the order
    // closed here is the spent limit.
    Run(1800, 0.5f);
    EXPECT_FALSE(OrderOpen());
    EXPECT_TRUE(noOrders->ActiveSelf());

    // Brings the wait to 3605 seconds, five past the refresh time, which leaves room for the
    // one-second poll and the opening delay. The refill writes the full limit of 3 and clears the
    // saved time.
    Run(1805, 0.5f);
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(save)->GetUnlimitedReceiverOrdersAmount("Stall"), 3);
    EXPECT_FALSE(receiver->HasSavedRefreshTimer());
    EXPECT_FALSE(noOrders->ActiveSelf());
    EXPECT_TRUE(OrderOpen());
}

TEST_F(StallTest, AStallResumesFromItsSaveAfterARestart) {
    NewPayingStall({});
    Run(1.1);
    Complete();
    Run(1.1);
    Complete();
    // Leaves 40 of the 60 seconds, so the restart falls in the middle of the cooldown.
    Run(20);
    ASSERT_TRUE(stall->IsBusy());

    // A restart during the cooldown resumes its countdown.
    StartStalls(kStall, Saved());
    NewPayingStall({});
    EXPECT_TRUE(stall->IsBusy());
    // With the 20 seconds before the restart this makes 59, one short of the end. A cooldown
    // started afresh would also be closed here, but would fail the check after the next 2.2
    // seconds.
    Run(39);
    EXPECT_FALSE(OrderOpen());
    Run(2.2);
    ASSERT_TRUE(OrderOpen());
    EXPECT_EQ(Order(), "Fish 4");

    // Two orders paid (the second with the first loop reward), part of the loop order
    // delivered, a refresh time fixed: all of it is in the save the next run reads.
    Give(ResourceType::Fish, 1);
    ASSERT_TRUE(receiver->TryReceive(*hero, 1));
    // Given explicitly, because a value below 1 would be replaced by the descriptor's refresh
    // interval.
    receiver->UpdateRefreshOrderTime(100);
    const Runtime::DateTime refresh = receiver->GetRefereshTime();
    // A copy, so the comparison below does not depend on later changes to the stall's own timer.
    const TimeContainer cooldown = stall->TimerContainer();
    std::shared_ptr<GameSaveData> next = Saved();
    EXPECT_EQ(SaveArea<PurchasesArea>(next)->GetMultyStageProductPurchasesCount("Stall"), 2);
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(next)->GetUnlimitedReceiverOrdersAmount("Stall"), 1);
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(next)->GetUnlimitedReceiverNextRefreshTime("Stall"),
              refresh);
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(next)->GetUnlimitedResourceReceiverTimerContainer("Stall"),
              cooldown);
    // The first order took the progression reward and left the index at 0. The second took loop
    // reward 0 and moved the index to 1.
    EXPECT_EQ(SaveArea<LiveFeaturesArea>(next)->GetUnlimitedResourceLoopIndex("Stall"), 1);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(next)->GetResource("Stall", ResourceType::Fish), 1);
    ASSERT_NE(SaveArea<LiveFeaturesArea>(next)->GetOrderUnlimitedResourceReceiver("Stall"),
              nullptr);
    EXPECT_EQ(
        SaveArea<LiveFeaturesArea>(next)->GetOrderUnlimitedResourceReceiver("Stall")->at(0).Count(),
        4);

    // The next run asks for the saved loop order and counts what was delivered.
    (*SaveArea<LiveFeaturesArea>(next)->GetOrderUnlimitedResourceReceiver("Stall"))[0] =
        ResourceSet::Create(ResourceType::Fish, 7);
    SaveArea<LiveFeaturesArea>(next)->ResetUnlimitedReceiverNextRefreshTime("Stall");
    StartStalls(kStall, next);
    // No order is completed in this run, so the stall needs no reward action.
    NewStall();
    Run(1.1);
    ASSERT_TRUE(OrderOpen());
    // The descriptor's loop price is 4, so 7 can come only from the saved order. The one fish
    // delivered before the restart still counts towards it.
    EXPECT_EQ(Order(), "Fish 7");
    EXPECT_EQ(receiver->GetResourcesTotal(), 1);
}

// Each case builds a fresh stall, brings it into its cooldown and applies the steps in turn.
// Reports with skip_type=0 come from the skip screen, those with skip_type=1 from the premium
// rule.
TEST_F(StallTest, ASkipScreenOrThePremiumPassShortensTheCooldown) {
    struct Case {
        std::string name;
        // With 0 the purchase alone ends the cooldown. With 2 neither the purchase nor level 1
        // does, and nothing is reported until level 2 is reached.
        int requiredLevel;
        // What ends the cooldown: "screen full", "screen partial", "purchase", "level 1",
        // "level 2".
        std::vector<std::string> steps;
        bool ended;
        std::vector<std::string> reports;
        std::vector<bool> skips;
    };

    const std::vector<Case> cases{
        {"skip screen, partial",
         0,
         {"screen partial"},
         false,
         {"event_order_skip id=Stall skip_type=0"},
         {false}},
        {"skip screen, full",
         0,
         {"screen full"},
         true,
         {"event_order_skip id=Stall skip_type=0"},
         {true}},
        {"premium bought",
         0,
         {"purchase"},
         true,
         {"event_order_skip id=Stall skip_type=1"},
         {true}},
        {"premium level 2 needed", 2, {"purchase", "level 1"}, false, {}, {}},
        {"premium level 2 reached",
         2,
         {"level 1", "level 2"},
         true,
         {"event_order_skip id=Stall skip_type=1"},
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = kStall;
        // Replacing zero characters inserts the two premium settings in front of the existing key
        // and leaves the rest of kStall as it is.
        json.replace(
            json.find("\"_rewardProductionTimeSeconds\""), 0,
            R"("_isEventPremiumResetsCooldown": true, "_premiumResetCooldownLevelRequired": )"
                + std::to_string(c.requiredLevel) + ", ");
        StartStalls(json);
        events->event = OrderStallEvent{};
        events->event->id = "lunar_newyear";
        auto zone = Engine::SceneObject::Create("Skip");
        UnlimitedStageUnlockableByResource::Parts parts;
        parts.skipHandler = zone->AddComponent<SkipButtonHandler>();
        NewStall(std::move(parts));
        Run(1.1);
        // Two orders are completed because the first has no cooldown to shorten.
        Complete();
        Run(1.1);
        Complete();
        ASSERT_TRUE(stall->IsBusy());
        std::vector<bool> skips;
        stall->OnTimeSkipUsed.Add([&skips](bool full) { skips.push_back(full); });
        Take();
        for (const std::string& step : c.steps) {
            auto handler = zone->GetComponent<SkipButtonHandler>();
            if (step == "screen full" || step == "screen partial") {
                // 60 covers the whole cooldown and 30 half of it, so the partial case still has
                // time left at the checks 1.3 seconds later.
                stall->TimerContainer().UpdateLastIterationTime(step == "screen full" ? 60 : 30);
                handler->OnCloseSkipScreen(step == "screen full");
            } else if (step == "purchase") {
                events->event->premiumLevel = 0;
                events->PremiumPurchased.Raise();
            } else {
                // The level is stored on the live event before the signal is raised, so a handler
                // that reads it from there sees the new value.
                events->event->premiumLevel = step == "level 1" ? 1 : 2;
                events->PremiumUpgraded.Raise(events->event->premiumLevel);
            }
        }
        Run(0.2);
        EXPECT_EQ(stall->IsBusy(), !c.ended);
        // An ended cooldown is followed by the opening delay, so the order can be checked only
        // after another second.
        Run(1.1);
        EXPECT_EQ(OrderOpen(), c.ended);
        EXPECT_EQ(Take("event_order_skip"), c.reports);
        EXPECT_EQ(skips, c.skips);
        EXPECT_EQ(zone->GetComponent<SkipButtonHandler>()->IsInitialized(), !c.ended)
            << "the skip button serves a running cooldown only";
    }
}

// With no price the receiver requires nothing, and holding 0 of 0 must not count as full.
// Otherwise the stall would hand out its reward for an empty order.
TEST_F(StallTest, AStallWithoutAPriceNeverCompletesAnEmptyOrder) {
    Runtime::ConsoleCapture console;
    StartStalls(
        R"([{"_id": "Stall", "_progressionRewards": [{"Resources": [{"Type": "Money", "Value": 10}]}]}])");
    NewStall();
    Run(1.1);
    EXPECT_FALSE(OrderOpen());
    EXPECT_TRUE(noOrders->ActiveSelf());
    EXPECT_FALSE(receiver->IsFull());
    // Switches the receiver on by hand, since the stall leaves it off without an order, to show
    // that a hero inside it completes nothing either.
    receiver->SceneObject()->SetActive(true);
    receiver->TryStartReceiving(*hero);
    Run(1.1);
    EXPECT_EQ(stall->PurchasedStages(), 0) << "the hero stepping in completes nothing";
    // Switching the stall off and on makes it start over, and the missing price must not be
    // reported a second time.
    stall->SceneObject()->SetActive(false);
    stall->SceneObject()->SetActive(true);
    Run(1.1);
    int errors = 0;
    for (const auto& entry : console.Entries()) {
        errors += entry.type == Runtime::LogType::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1) << "one error names the stall";
}

TEST_F(StallTest, ARefreshPollStartsAgainAfterTheStallWasSwitchedOff) {
    services->serverTime = services->now;
    events->refreshEventId = "lunar_newyear";
    events->refreshTime = services->now.AddSeconds(30);
    auto action =
        Engine::SceneObject::Create("NoOrdersAction")->AddComponent<UnlimitedNoOrdersEventAction>();
    UnlimitedStageUnlockableByResource::Parts parts;
    parts.noOrdersActions = {action};
    NewPayingStall(std::move(parts));
    action->Set(stall, "lunar_newyear");
    // Replaces the limit of 3 with 1, so the test reaches a spent limit after fewer orders.
    SaveArea<LiveFeaturesArea>(save)->SetUnlimitedReceiverOrdersAmount("Stall", 1);
    Run(1.1);
    Complete();  // the last order counted: one more follows
    Run(1.1);
    Complete();
    ASSERT_TRUE(receiver->HasSavedRefreshTimer());
    // Switching the stall off stops its refresh poll, and the saved refresh time has to survive
    // that.
    stall->SceneObject()->SetActive(false);
    Run(1);
    stall->SceneObject()->SetActive(true);
    // With the second spent switched off this makes 32 since the order was completed, past the
    // 30-second refresh time, so a poll that is running again must have refilled the limit.
    Run(31);
    EXPECT_FALSE(receiver->HasSavedRefreshTimer()) << "the refill was seen without the island "
                                                      "starting again";
    // 32 seconds of the 60-second cooldown are over; 31 more cover the remaining 28 and the
    // opening delay.
    Run(31);  // the second order's cooldown
    EXPECT_TRUE(OrderOpen());
}

}  // namespace
}  // namespace Game
