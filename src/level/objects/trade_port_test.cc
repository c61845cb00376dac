/*
 * These tests drive berths through order, delivery, reward and cooldown with two separate times:
 * the save clock, moved by Advance, decides when a delivery is over, and StepFrames moves the ship
 * and the dial. The fixture wires a berth from a test receiver, a ship on a 6-unit path and a
 * cooldown timer. Outcomes are read from the save record, the scene objects and the log of the
 * recording services. A return therefore needs Advance first and frames after it.
 */
#include "level/objects/trade_port.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "level/objects/island_objects_test_support.h"
#include "level/objects/trade_port_order_container.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "save/trade_port_ship_container.h"
#include "world/custom_vfx_type.h"

namespace Game::Testing {
namespace {

constexpr float kDeliverySeconds = 1200;  // the built-in settings' 20 minutes at level 0

// The members `receiver`, `ship` and `timer` belong to the berth made last, as NewBerth overwrites
// them.
class TradePortTest : public IslandObjectsTest {
protected:
    TradePortTest() { GameSaveServices::SetCurrent(clock); }

    // A berth "<id>" (inactive) whose ship leaves from (0,0,0) to (6,0,0) and comes back.
    Engine::Ref<TradePortOrderContainer> NewBerth(const std::string& id) {
        // The berth stays inactive while it is wired, so a test can still fill its save record
        // before switching it on.
        auto object = Engine::SceneObject::Create(id);
        object->SetActive(false);
        auto berth = object->AddComponent<TradePortOrderContainer>();
        berth->SetEntityId(NewEntityId(id, &object->Transform()));
        receiver = NewReceiver(id + "Receiver");
        receiver->Transform().SetParent(&object->Transform(), true);
        auto port = Engine::SceneObject::Create("Pier");
        auto sea = Engine::SceneObject::Create("Sea");
        sea->Transform().SetPosition({6, 0, 0});
        ship =
            Engine::SceneObject::Create("Ship", object->Transform())->AddComponent<TradePortShip>();
        // Two waypoints in opposite order give both trips the same 6 units: 2 s at the normal
        // speed of 3, or four frames of 0.5 s after the one spent on the first waypoint.
        ship->SetWaypoints({port, sea}, {sea, port});
        timer = Engine::SceneObject::Create("Cooldown", object->Transform())
                    ->AddComponent<ResourceReviveTimer>();
        timer->SceneObject()->SetActive(false);
        berth->SetParts(receiver, ship, {}, {}, timer);
        return berth;
    }

    // Looks the record up in the save on each call, by the same id the berth was given.
    TradePortShipContainer& Record(const std::string& id = "Berth1") {
        return SaveArea<TradePortArea>(save)->GetTradePortShipContainer(id);
    }

    void Advance(double seconds) { clock->now = clock->now.AddSeconds(seconds); }

    // Matches a whole line anywhere in the log, which keeps growing. A false result means the line
    // has not been written since the log was last emptied, not just in the latest step.
    bool Logged(const std::string& line) const {
        return std::find(worldServices->log.begin(), worldServices->log.end(), line)
               != worldServices->log.end();
    }

    float ShipX() const { return ship->Transform().Position().x; }

    std::shared_ptr<RecordingServices> clock = std::make_shared<RecordingServices>();
    Engine::Ref<TestReceiver> receiver;
    Engine::Ref<TradePortShip> ship;
    Engine::Ref<ResourceReviveTimer> timer;
};

TEST_F(TradePortTest, AWholeCycleFromOrderToDeliveryRewardCooldownAndTheNextOrder) {
    auto berth = NewBerth("Berth1");
    berth->SceneObject()->SetActive(true);
    ASSERT_TRUE(Record().HasOrder());
    ASSERT_EQ(receiver->sets.size(), Record().CurrentOrderSet().size());
    EXPECT_EQ(receiver->sets[0].Type(), Record().CurrentOrderSet()[0].Type());
    EXPECT_TRUE(receiver->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Record().Interval(), kDeliverySeconds);
    // With the order still open there is neither a delivery to wait for nor a reward to take, so
    // the player's visit shows no button.
    berth->OnPlayerInteraction(true);
    EXPECT_TRUE(worldServices->log.empty());

    receiver->DeliverOrder();
    EXPECT_TRUE(Record().HasReward());
    // The delivery time is counted from this moment on the save clock.
    EXPECT_EQ(Record().LastIterationTime(), clock->now);
    EXPECT_TRUE(berth->DeliveryActive());
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Logged("trade complete"));
    EXPECT_TRUE(Logged("stat ShipSent 1"));
    EXPECT_TRUE(Logged("show waiting button"));

    // Out along the path at 3 units per second: the first waypoint takes a frame.
    StepFrames(3, 0.5f);
    EXPECT_NEAR(ShipX(), 3, 1e-4f);
    // 4.5, then 6, and the third frame ends the routine, which hides the ship.
    StepFrames(3, 0.5f);
    EXPECT_FALSE(ship->SceneObject()->ActiveSelf());
    // Together with the 3 s above this makes 13 s of frames, far short of the 1200 s of the
    // delivery.
    StepFrames(10, 1);
    EXPECT_TRUE(berth->DeliveryActive());

    Advance(kDeliverySeconds);
    StepFrames(2, 0.5f);
    EXPECT_TRUE(Logged("hide waiting button"));
    EXPECT_TRUE(ship->SceneObject()->ActiveSelf());
    // One frame goes to the end of the wait and the first waypoint, the other to 0.5 s of sailing
    // at 3 units per second: 6 - 1.5 = 4.5.
    EXPECT_NEAR(ShipX(), 6 - 1.5f, 1e-4f);
    // 3, 1.5 and 0, then one more frame for the routine to end; only after that does the reward
    // button show.
    StepFrames(4, 0.5f);
    EXPECT_FALSE(berth->DeliveryActive());
    EXPECT_NEAR(ShipX(), 0, 1e-4f);
    EXPECT_TRUE(Logged("show reward button"));

    // Closing the screen without taking the reward changes nothing.
    const auto reward = Record().CurrentReward();
    berth->OnRewardButtonClicked();
    worldServices->rewardClosed(false);
    EXPECT_EQ(Record().CurrentReward(), reward);
    EXPECT_FALSE(Logged("hide reward button"));

    // The stored amounts before the reward is taken, in the order in which the loop below walks
    // the same `reward`.
    std::vector<int> before;
    for (const auto& [type, amount] : reward) {
        before.push_back(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type));
    }
    int completed = 0;
    // Counts the calls, so that an order reported twice would fail as well as one not reported.
    SaveArea<TradePortArea>(save)->TradePortOrderCompleted.Add([&completed] { ++completed; });
    berth->OnRewardButtonClicked();
    worldServices->rewardClosed(true);
    EXPECT_TRUE(Logged("hide reward button"));
    // Credited as it leaves the save, so nothing waits on the pickups.
    ASSERT_FALSE(reward.empty());
    std::size_t index = 0;
    for (const auto& [type, amount] : reward) {
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type),
                  before[index++] + amount)
            << Runtime::EnumName(type);
    }
    EXPECT_FALSE(Record().HasReward());
    EXPECT_FALSE(Record().HasOrder());
    EXPECT_EQ(Record().Delivery().LevelIndex(), 1);
    // One level adds one minute to the 20 of level 0: 21 * 60 = 1260 s.
    EXPECT_FLOAT_EQ(Record().Interval(), 21 * 60);
    EXPECT_EQ(completed, 1);

    // The cooldown's dial fills over 3 s, then a quarter second, then the next order.
    EXPECT_TRUE(timer->SceneObject()->ActiveSelf());
    StepFrames(2, 1);
    // Two of the dial's three seconds have passed, and the receiver stays hidden until the
    // cooldown is over.
    EXPECT_NEAR(timer->Progress(), 2.0f / 3, 1e-4f);
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
    // The first frame fills the dial at 3 s; the second covers the quarter second and brings the
    // order.
    StepFrames(2, 1);
    EXPECT_TRUE(Record().HasOrder());
    EXPECT_TRUE(receiver->SceneObject()->ActiveSelf());
}

TEST_F(TradePortTest, AShipAwayWhenTheGameClosedComesBackAfterItsTime) {
    struct Case {
        const char* name;
        double awaySeconds;
        bool delivering;
    };

    // The delivery takes 1200 s, so 100 s away leaves 1100 to wait, while 1300 s is past the end
    // and the ship is already in port.
    for (const Case& test :
         {Case{"back before the time", 100, true}, Case{"back after the time", 1300, false}}) {
        SCOPED_TRACE(test.name);
        Restart();
        // Repeats the constructor's step after Restart, so the berth's times are read from the
        // clock that Advance moves.
        GameSaveServices::SetCurrent(clock);
        auto berth = NewBerth("Berth1");
        Record().SetCurrentOrderSet({ResourceSet::Create(ResourceType::Wood, 5)});
        Record().SetCurrentReward([] {
            TradePortArea::PortReward reward;
            reward.insert_or_assign(ResourceType::Stone, 7);
            return reward;
        }());
        Record().SetInterval(kDeliverySeconds);
        // Puts the start of the delivery this many seconds into the past. It has to be saved
        // before the berth is switched on, which is when the berth picks its state from the
        // record.
        Record().UpdateLastIterationTime(test.awaySeconds);
        berth->SceneObject()->SetActive(true);

        EXPECT_EQ(berth->DeliveryActive(), test.delivering);
        EXPECT_EQ(ship->SceneObject()->ActiveSelf(), !test.delivering);
        // Resuming a saved delivery is not a new sending, so it must not count in the statistics.
        EXPECT_FALSE(Logged("stat ShipSent 1"));
        berth->OnPlayerInteraction(true);
        EXPECT_EQ(Logged("show reward button"), !test.delivering);
        if (test.delivering) {
            EXPECT_TRUE(Logged("show waiting button"));
            // Only the rest of the time: 1200 - 100 = 1100 s.
            Advance(kDeliverySeconds - test.awaySeconds);
            // The way back is sailed, not jumped.
            StepFrames(2, 0.5f);
            EXPECT_NEAR(ShipX(), 4.5f, 1e-4f);
            StepFrames(4, 0.5f);
            EXPECT_TRUE(Logged("show reward button"));
        }
    }
}

TEST_F(TradePortTest, AFullSkipBringsTheShipBackFasterWithTheTimeSkippedEffect) {
    auto berth = NewBerth("Berth1");
    berth->SceneObject()->SetActive(true);
    receiver->DeliverOrder();
    // Lets the ship finish its way out and hide, so the frames after the skip show the return
    // alone.
    StepFrames(6, 0.5f);
    berth->OnTimerButtonClicked();
    EXPECT_TRUE(Logged("waiting screen Berth1"));
    // Answers the waiting screen with a full skip, which sets the ship's flag. The recording
    // services move no time, so the test advances the clock itself.
    worldServices->waitingClosed(true);
    Advance(kDeliverySeconds);
    // 6 units at 4 per second: 1.5 s after the frame that ends the wait and the first waypoint.
    StepFrames(2, 0.5f);
    // One moving frame of 0.5 s at 4 units per second: 6 - 2 = 4.
    EXPECT_NEAR(ShipX(), 4, 1e-4f);
    StepFrames(4, 0.5f);
    EXPECT_FALSE(berth->DeliveryActive());
    // Exactly one effect: the trip out was not skipped and must not add its own.
    ASSERT_EQ(services->vfx.size(), 1u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxTimeSkipped);
    EXPECT_FALSE(ship->IsTimeSkipped());
}

TEST_F(TradePortTest, TheDeliveryTimeGrowsWithTheLevelUpToTheMaximumAndOnlyAReduceAboveOneCuts) {
    struct Case {
        int level;
        float reduce;
        float seconds;
    };

    // The arguments 10, 1 and 240 are minutes: base, growth per level and maximum. Level 5 gives
    // 10 + 5 = 15 min or 900 s, and level 500 would give 510 min but stops at 240. A reduce of 2
    // halves 600 to 300, while 0.5 and 0 leave it alone, so there is no lengthening and no
    // division by zero.
    for (const Case& test : {Case{0, 1, 600}, Case{5, 1, 900}, Case{500, 1, 240 * 60},
                             Case{0, 2, 300}, Case{0, 0.5f, 600}, Case{0, 0, 600}}) {
        SCOPED_TRACE(testing::Message() << test.level << " / " << test.reduce);
        EXPECT_FLOAT_EQ(
            TradePortOrderContainer::DeliveryTimeSeconds(test.level, 10, 1, 240, test.reduce),
            test.seconds);
    }
}

TEST_F(TradePortTest, BerthsUnlockOneByOneWithAFocusOnTheArrivingShipAndTheInfoScreenOnce) {
    auto first = NewBerth("Berth1");
    auto second = NewBerth("Berth2");
    auto object = Engine::SceneObject::Create("Port");
    object->SetActive(false);
    auto port = object->AddComponent<TradePort>();
    port->SetContainers({first, second});
    object->SetActive(true);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(port->GetContainer(2));

    // Raising the level only asks for the camera focus; the berth stays off until the focus
    // reports its arrival.
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(1);
    ASSERT_EQ(worldServices->focuses.size(), 1u);
    EXPECT_FLOAT_EQ(worldServices->focuses[0].time, 3.5f);
    EXPECT_EQ(worldServices->focuses[0].target, &first->CameraTarget());
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    worldServices->focuses[0].arrived();
    EXPECT_TRUE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(Record("Berth1").HasReward());
    // The info screen waits for the end of the focus, and the save notes it as shown only once it
    // is closed.
    worldServices->focuses[0].finished();
    EXPECT_TRUE(Logged("info screen"));
    EXPECT_FALSE(SaveArea<TradePortArea>(save)->TradePortInfoWasShown());
    worldServices->infoClosed();
    EXPECT_TRUE(SaveArea<TradePortArea>(save)->TradePortInfoWasShown());

    // Emptied so the last check sees only what the second unlock logs.
    worldServices->log.clear();
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(2);
    worldServices->CompleteFocus();
    EXPECT_TRUE(second->SceneObject()->ActiveSelf());
    // Shown again by its unlock, the berth still asks for its order once.
    EXPECT_EQ(receiver->sets.size(), Record("Berth2").CurrentOrderSet().size());
    EXPECT_FALSE(Logged("info screen"));
}

}  // namespace
}  // namespace Game::Testing
