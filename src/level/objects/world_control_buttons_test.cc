/*
 * Takes one trade berth through a whole delivery and watches which button stands over it. The
 * fixture registers a settable clock, services that build real buttons but only record the
 * screens, and a HUD placement that needs no camera. The test then delivers an order, moves the
 * clock by hand and steps frames so that the berth and its buttons can react. Factories have to
 * exist before the order is delivered, since the buttons come from their pools.
 */
#include "level/objects/world_control_buttons.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/island_objects_test_support.h"
#include "level/objects/trade_port_order_container.h"
#include "platform/engine/ui/rect_transform.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "save/trade_port_ship_container.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// Ship buttons made by the buttons themselves; the berth's screens are recorded.
class ShipButtonServices final : public WorldObjectServices {
public:
    std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                          TradePortOrderContainer& berth) override {
        // The base answer is null, so without this override the berth would get no button at all.
        return CreateShipControl(kind, berth);
    }

    void OpenShipWaitingScreen(TradePortShipContainer&, const std::string&,
                               std::function<void(bool)>) override {
        // The callback is dropped, so a tap leaves a trace here but never reports the delivery as
        // skipped, and the countdown goes on.
        screens.emplace_back("waiting");
    }

    void OpenShipRewardScreen(TradePortShipContainer&, std::function<void(bool)>) override {
        screens.emplace_back("reward");
    }

    std::vector<std::string> screens;
};

// Places a HUD element at the world point itself.
class WorldPointServices final : public PlayerServices {
public:
    void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                               const Engine::Vector3& position) override {
        // Storing the world point unprojected lets the test read the anchor plus the offset
        // straight from the element's local position.
        element.Transform().SetLocalPosition(position);
    }
};

class ShipButtonsTest : public IslandObjectsTest {
protected:
    ShipButtonsTest() {
        GameSaveServices::SetCurrent(clock);
        WorldObjectServices::SetCurrent(buttons);
        PlayerServices::SetCurrent(std::make_shared<WorldPointServices>());
        waiting = AddFactory<ShipWaitingButton, ShipWaitingButtonFactory>("Waiting");
        reward = AddFactory<ShipRewardButton, ShipRewardButtonFactory>("Reward");
    }

    // The registration is static and would otherwise outlast this fixture.
    ~ShipButtonsTest() override { PlayerServices::SetCurrent(nullptr); }

    template <class Button, class ButtonFactory>
    static Engine::Ref<ButtonFactory> AddFactory(const std::string& name) {
        auto templates = Engine::SceneObject::Create(name + "Templates");
        // The parent is switched off before the template is put under it, so the template itself
        // is never active in the scene.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create(name, templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<Button>();
        button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        auto factory = Engine::SceneObject::Create(name + "Buttons")->AddComponent<ButtonFactory>();
        factory->SetTemplate(button);
        return factory;
    }

    // Kept beside the registered copies so that the test can move the time and read the recorded
    // screens.
    std::shared_ptr<RecordingServices> clock = std::make_shared<RecordingServices>();
    std::shared_ptr<ShipButtonServices> buttons = std::make_shared<ShipButtonServices>();
    Engine::Ref<ShipWaitingButtonFactory> waiting;
    Engine::Ref<ShipRewardButtonFactory> reward;
};

TEST_F(ShipButtonsTest, TheWaitingButtonCountsDownTheDeliveryAndTheRewardButtonFollowsIt) {
    auto object = Engine::SceneObject::Create("Berth1");
    // The berth stays inactive until its id, receiver and anchor are set, so it first becomes
    // active fully wired.
    object->SetActive(false);
    auto berth = object->AddComponent<TradePortOrderContainer>();
    berth->SetEntityId(NewEntityId("Berth1", &object->Transform()));
    auto receiver = NewReceiver("Berth1Receiver");
    auto anchor = Engine::SceneObject::Create("TimerAnchor", object->Transform());
    anchor->Transform().SetPosition({4, 1, 2});
    berth->SetParts(receiver, {}, anchor, {}, {});
    object->SetActive(true);
    berth->OnPlayerInteraction(true);
    receiver->DeliverOrder();

    ASSERT_EQ(waiting->ActiveProducts().size(), 1u);
    const Engine::Ref<ShipWaitingButton> button = waiting->ActiveProducts().front();
    StepFrames(2, 0.1f);
    // The save is looked up by the id given to the berth above, and its interval is the full
    // delivery in seconds.
    const double total =
        SaveArea<TradePortArea>(save)->GetTradePortShipContainer("Berth1").Interval();
    EXPECT_NEAR(button->Timer()->TimeSpan().TotalSeconds(), total, 1);
    // The two frames below add only 0.2 seconds, well inside the tolerance of 1, so a drop of 100
    // has to come from the clock.
    clock->now = clock->now.AddSeconds(100);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(button->Timer()->TimeSpan().TotalSeconds(), total - 100, 1);
    // 2.5 units above the berth's anchor.
    const Engine::Vector3 placed = button->VisualRoot()->Transform().LocalPosition();
    EXPECT_FLOAT_EQ(placed.x, 4);
    // The anchor's height of 1 plus the offset of 2.5; x and z stay those of the anchor.
    EXPECT_FLOAT_EQ(placed.y, 3.5f);
    EXPECT_FLOAT_EQ(placed.z, 2);
    button->ClickButton()->OnClick.Raise();

    // Added to the 100 seconds already passed, this puts the clock 100 seconds beyond the
    // delivery's end. The 20 frames then give 10 seconds for the buttons to change over.
    clock->now = clock->now.AddSeconds(total);
    StepFrames(20, 0.5f);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
    ASSERT_EQ(reward->ActiveProducts().size(), 1u);
    reward->ActiveProducts().front()->ClickButton()->OnClick.Raise();
    // Matches the exact list, so an extra or repeated screen would fail as well as a wrong order.
    EXPECT_THAT(buttons->screens, ElementsAre("waiting", "reward"));

    berth->OnPlayerInteraction(false);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(reward->ActiveProducts().empty());
}

}  // namespace
}  // namespace Game::Testing
