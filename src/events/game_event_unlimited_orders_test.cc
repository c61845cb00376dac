#include "events/game_event_unlimited_orders.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/order_stall_test_support.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/guidance/island_gate.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/scene_object.h"
#include "production/resource_collector.h"
#include "world/location.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// One order of 2 wood, then one of 3 stone; no cooldown.
constexpr const char* kCardStall = R"([{"_id": "Stall",
    "_prices": [{"_price": [{"_type": "Wood", "_count": 2}]},
                {"_price": [{"_type": "Stone", "_count": 3}]}],
    "_stagesWithoutCooldown": 5,
    "_progressionRewards": [{"Resources": [{"Type": "Money", "Value": 10}]}]}])";

// The HUD's card panel: present or not, and what it was given.
class CardPanelServices final : public MissionServices {
public:
    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) override {
        trace.push_back("add " + data->MissionId + (start ? " start" : ""));
        shown.push_back(data);
    }

    void RemoveTaskCardData(TaskCardType, const std::string& missionId) override {
        trace.push_back("remove " + missionId);
        std::erase_if(shown, [&](const auto& card) { return card->MissionId == missionId; });
    }

    bool HasTaskCards() const override { return present; }

    bool present = true;
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<TaskCardData>> shown;
};

class OrdersRoutineRunner final : public Engine::Behaviour {};

// A way off the level to `level`.
class OrdersTipGate final : public IslandGate {
public:
    const std::string& TargetLevel() const override { return level; }

    bool IsExit() const override { return false; }

    std::string level;
};

// The routines run on a scene object of the test.
class OrdersRoutineHost final : public GameEventUnlimitedOrders::Host {
public:
    void StartOrdersRoutine(Engine::RoutineHandle& handle, Engine::Routine routine) override {
        handle = runner->StartRoutine(std::move(routine));
    }

    void StopOrdersRoutine(Engine::RoutineHandle& handle) override {
        if (handle != Engine::RoutineHandle()) {
            runner->StopRoutine(handle);
        }
        handle = {};
    }

    Engine::Ref<OrdersRoutineRunner> runner;
};

class GameEventUnlimitedOrdersTest : public Testing::OrderStallTest {
protected:
    GameEventUnlimitedOrdersTest() {
        StartStalls(kCardStall);
        MissionServices::SetCurrent(panel);
        host.runner = Engine::SceneObject::Create("Runner")->AddComponent<OrdersRoutineRunner>();
        orders.Initialize();
    }

    ~GameEventUnlimitedOrdersTest() override {
        orders.Release(true);
        MissionServices::SetCurrent(nullptr);
    }

    Engine::Ref<UnlimitedStageUnlockableByResource> CardStall() {
        auto made = NewStall();
        made->SetHasMissionCard(true);
        return made;
    }

    std::shared_ptr<TaskCardData> Card(const std::string& id) const {
        const auto found = orders.Cards().find(id);
        return found != orders.Cards().end() ? found->second : nullptr;
    }

    void TakeReward(const std::string& id) {
        int called = 0;
        Card(id)->GetRewardAction([&called] { ++called; });
        EXPECT_EQ(called, 1);
    }

    std::shared_ptr<CardPanelServices> panel = std::make_shared<CardPanelServices>();
    OrdersRoutineHost host;
    GameEventUnlimitedOrders orders{host};
};

// An open order's card follows its receiver: part of the order keeps 0, the last resource sets 1;
// the filled order turns the card performed, and its reward clears it.
TEST_F(GameEventUnlimitedOrdersTest, AnOrdersCardFollowsItsDeliveriesAndItsRewardClearsIt) {
    CardStall();
    Run(1.5);
    ASSERT_TRUE(OrderOpen());
    EXPECT_EQ(panel->trace, (std::vector<std::string>{"add Stall_order_mission_1 start"}));
    const auto card = Card("Stall_order_mission_1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Type, TaskCardType::SideMission);
    EXPECT_EQ(card->DescriptionKey, "stall_order_key");
    EXPECT_TRUE(card->IsAutoGetReward);
    EXPECT_NE(card->PurchaseMissionCondition, nullptr);
    Give(ResourceType::Wood, 1);
    ASSERT_TRUE(receiver->TryReceive(*hero, 1));
    EXPECT_EQ(card->CurrentValue, 0);
    Give(ResourceType::Wood, 1);
    ASSERT_TRUE(receiver->TryReceive(*hero, 1));
    EXPECT_EQ(card->CurrentValue, 1);
    EXPECT_EQ(card->TaskCardState, TaskCardStateType::None);
    receiver->Purchase();
    EXPECT_EQ(card->TaskCardState, TaskCardStateType::Performed);
    TakeReward("Stall_order_mission_1");
    EXPECT_EQ(Card("Stall_order_mission_1"), nullptr);
    EXPECT_EQ(panel->trace.back(), "remove Stall_order_mission_1");
    // A reward of a card already gone still answers.
    int called = 0;
    card->GetRewardAction([&called] { ++called; });
    EXPECT_EQ(called, 1);
}

// An order opened before the HUD's panel exists gets its card, with start, once it exists; a
// stall without a mission card gets none.
TEST_F(GameEventUnlimitedOrdersTest, AnOrderWaitsForTheHudsPanel) {
    panel->present = false;
    CardStall();
    auto plain = NewStall();
    Run(1.5);
    EXPECT_TRUE(panel->trace.empty());
    panel->present = true;
    Run(0.2);
    EXPECT_EQ(panel->trace, (std::vector<std::string>{"add Stall_order_mission_1 start"}));
    EXPECT_EQ(orders.Cards().size(), 1U);
}

// An order filled while it waited for the HUD stops waiting, so a release leaves nothing that
// adds a card afterwards.
TEST_F(GameEventUnlimitedOrdersTest, AnOrderFilledWhileWaitingStopsWaiting) {
    panel->present = false;
    CardStall();
    Run(1.5);
    Deliver();
    Run(4);
    ASSERT_TRUE(OrderOpen());
    orders.Release(false);
    panel->present = true;
    Run(0.2);
    EXPECT_TRUE(panel->trace.empty());
    EXPECT_TRUE(orders.Cards().empty());
}

// A routine whose stall went while it waited makes no card.
TEST_F(GameEventUnlimitedOrdersTest, AWaitingOrderWhoseStallWentMakesNoCard) {
    panel->present = false;
    const auto made = CardStall();
    Run(1.5);
    Engine::Object::Destroy(made->SceneObject().Get());
    Run(0.1);
    panel->present = true;
    Run(0.2);
    EXPECT_TRUE(panel->trace.empty());
    EXPECT_TRUE(orders.Cards().empty());
}

// Releasing without unsubscribing removes every card and condition and keeps following new
// orders; a refresh puts back the cards not performed, without start.
TEST_F(GameEventUnlimitedOrdersTest, ReleaseRemovesTheCardsAndRefreshRestoresThem) {
    CardStall();
    Run(1.5);
    ASSERT_EQ(orders.Cards().size(), 1U);
    orders.Refresh();
    EXPECT_EQ(panel->trace.back(), "add Stall_order_mission_1");
    orders.Release(false);
    EXPECT_TRUE(orders.Cards().empty());
    EXPECT_TRUE(panel->shown.empty());
    EXPECT_EQ(panel->trace.back(), "remove Stall_order_mission_1");
    Deliver();
    Run(4);
    ASSERT_TRUE(OrderOpen());
    EXPECT_NE(Card("Stall_order_mission_2"), nullptr);
}

// The tip of a card whose stall is gone, on an underground level without a ship, points the
// camera at the way back to the island under a purple arrow, and answers once the focus ends.
TEST_F(GameEventUnlimitedOrdersTest, TheTipUndergroundPointsAtTheGateBackToTheIsland) {
    const auto made = CardStall();
    Run(1.5);
    const auto card = Card("Stall_order_mission_1");
    ASSERT_NE(card, nullptr);
    Engine::Object::Destroy(made->SceneObject().Get());
    const auto heroServices = std::make_shared<Testing::HeroServices>();
    Testing::StartHeroLevel(heroServices, "UndergroundLevel");
    Run(0.3);
    ASSERT_EQ(Location::Instance()->LevelName(), "UndergroundLevel");
    const auto camera = Testing::NewGameplayCamera();
    camera->SetTarget(Testing::NewCameraTarget({0, 0, 0}).Get());
    RegisterHintArrowComponentTypes();
    Testing::AddHintArrowFactory();
    auto island = Engine::SceneObject::Create("Island")->AddComponent<IslandMissionsSet>();
    std::vector<Engine::Ref<IslandGate>> gates;
    for (const auto& [name, level, x] :
         {std::tuple{"ToHub", "Hub", 2.0f}, std::tuple{"ToLevel", "Level", 30.0f}}) {
        auto gate = Engine::SceneObject::Create(name)->AddComponent<OrdersTipGate>();
        gate->level = level;
        gate->Transform().SetPosition({x, 0, 0});
        gates.push_back(gate);
    }
    island->SetGates({}, {}, gates);
    int answered = 0;
    card->TipAction([&answered] { ++answered; });
    Run(0.2);
    EXPECT_TRUE(camera->FocusActionActive());
    const auto& arrows = HintArrowFactory::Instance()->LocalPool();
    bool pointed = false;
    for (int frame = 0; frame < 60 && answered == 0; ++frame) {
        Run(0.1);
        const auto purple = arrows.find(HintArrowType::Purple);
        if (purple != arrows.end() && purple->second && purple->second->Target()) {
            EXPECT_EQ(purple->second->Target()->Name(), "ToLevel");
            pointed = true;
        }
    }
    EXPECT_TRUE(pointed);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(camera->FocusActionActive());
    LocationSetupServices::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Game
