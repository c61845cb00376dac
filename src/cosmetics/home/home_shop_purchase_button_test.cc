/*
 * Tests the purchase button from payment to the owner's callback, using real modules on templates
 * built in code. The fixture sets up a factory with one money template and one video template, and
 * records what is spent. Each test creates a button whose callback raises a counter, drives it by
 * a click, an ended video or stepped frames, and then compares the counter, the spending and the
 * trace of service calls.
 */
#include "cosmetics/home/home_shop_purchase_button.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/home/home_shop_test_support.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/widgets/currency_button_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Type = HomeShopPurchaseButtonType;

// A factory whose product template pays with money (a "Buy" button with the currency module)
// and whose place template pays with a ticket or a video only.
class HomeShopPurchaseButtonTest : public Testing::BuildingsTest {
protected:
    // The order matters: component types are registered before any component is added, and the
    // game is started before its save data is used for the spending listener.
    HomeShopPurchaseButtonTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        RegisterHomeComponentTypes();
        Start("{}");
        Engine::Tweens::Install();
        auto templates = Engine::SceneObject::Create("Templates");
        // The templates hang under an inactive parent while they are being configured. Their
        // modules have to be in place before Awake, which subscribes to them.
        templates->SetActive(false);
        factory = Engine::SceneObject::Create("HomeShopPurchaseButtons")
                      ->AddComponent<HomeShopPurchaseButtonFactory>();
        factory->SetTemplates({Template(Type::Product, true, false, templates->Transform()),
                               Template(Type::Place, false, true, templates->Transform())});
        anchor = Engine::SceneObject::Create("Anchor");
        Loomwork::LoomGameSaveData::Instance()->CurrencyChanged.Add(
            [this](int, int, int change, const std::string& placement) {
                // Only losses are recorded, so the money a test gives itself stays out of the
                // list. A change of -60 for a product is stored as "60 Home_Product".
                if (change < 0) {
                    spent.push_back(std::to_string(-change) + " " + placement);
                }
            });
    }

    // Builds one template with the chosen ways to pay. The child names "Buy" and "Pay" are part of
    // the contract: ClickBuy and Pay find the buttons by them.
    static Engine::Ref<HomeShopPurchaseButton> Template(Type type, bool money, bool video,
                                                        Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create(
            std::string(type == Type::Product ? "Product" : "Place"), parent);
        object->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<HomeShopPurchaseButton>();
        button->SetType(type);
        button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), {});
        HomeShopPurchaseButton::Modules modules;
        if (money) {
            auto buy = Engine::SceneObject::Create("Buy", object->Transform());
            buy->AddComponent<Loomwork::UI::LoomButton>();
            modules.currency = buy->AddComponent<Loomwork::UI::CurrencyButtonModule>();
        }
        if (video) {
            auto pay = Engine::SceneObject::Create("Pay", object->Transform());
            modules.ticketRewardedVideo = pay->AddComponent<TicketRewardedVideoButtonModule>();
            Testing::AddTicketAndAdButtons(*modules.ticketRewardedVideo);
        }
        button->SetModules(modules);
        return button;
    }

    // `calls` is captured by reference, so the counter must outlive the button and any advert
    // callback still pending.
    Engine::Ref<HomeShopPurchaseButton> Create(Type type, int price, int& calls) {
        return HomeShopPurchaseButton::Create(type, anchor, Currency::Money, price,
                                              [&calls] { ++calls; });
    }

    // Only for buttons of the Place template, since the lookup needs the child named "Pay".
    static Engine::Ref<TicketRewardedVideoButtonModule> Pay(const HomeShopPurchaseButton& button) {
        return button.Transform()
            .Find("Pay")
            ->SceneObject()
            ->GetComponent<TicketRewardedVideoButtonModule>();
    }

    // Matches a whole trace line, not a part of it.
    bool Traced(const std::string& line) const {
        return std::find(trace->begin(), trace->end(), line) != trace->end();
    }

    Engine::Ref<HomeShopPurchaseButtonFactory> factory;
    Engine::Ref<Engine::SceneObject> anchor;
    std::vector<std::string> spent;
};

TEST_F(HomeShopPurchaseButtonTest, AMoneyPurchaseShowsTheAdvertThenTellsTheOwnerWhoPaid) {
    Give(ResourceType::Money, 100);
    // Holds back the end of the advert, so the test can act between the payment and the owner's
    // call.
    buildings->holdInterstitials = true;
    int paid = 0;
    const auto button = Create(Type::Product, 60, paid);
    ASSERT_TRUE(button);
    Testing::ClickBuy(*button);
    EXPECT_EQ(spent, std::vector<std::string>{"60 Home_Product"});
    EXPECT_TRUE(Traced("interstitial ad_interstitial_purchase_home_product"));
    EXPECT_EQ(paid, 0) << "the owner waits for the advert";
    // Meanwhile the button goes back to its pool and serves another owner.
    button->HideAndDestroy();
    // Half a second in two frames, for the hide to run its course before the next button is
    // requested.
    StepFrames(2, 0.25f);
    int other = 0;
    const auto again = Create(Type::Product, 60, other);
    ASSERT_EQ(buildings->pendingInterstitials.size(), 1U);
    // Ends the first purchase's advert now that a second owner has a button. The call must reach
    // the first counter, which proves that the callback was copied at payment.
    buildings->pendingInterstitials.front()();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(Traced("money spend feedback"));
    // 100 given less the price of 60; creating the second button costs nothing.
    EXPECT_EQ(Held(ResourceType::Money), 40);
}

// With 10 held and a price of 60, the flow is asked for the missing 50. No advert may show,
// because that belongs to a successful purchase only.
TEST_F(HomeShopPurchaseButtonTest, NotEnoughMoneyOpensTheFlowAndSpendsNothing) {
    Give(ResourceType::Money, 10);
    int paid = 0;
    const auto button = Create(Type::Product, 60, paid);
    Testing::ClickBuy(*button);
    EXPECT_TRUE(Traced("not enough Money 50 Home_shop")) << ::testing::PrintToString(*trace);
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Traced("interstitial ad_interstitial_purchase_home_product"));
}

TEST_F(HomeShopPurchaseButtonTest, AVideoOnlyButtonBuysOnAWatchedVideoWithoutAnAdvert) {
    int paid = 0;
    // The price of 500 plays no part here: the template has no currency module, and the test gives
    // no money.
    const auto button = Create(Type::Place, 500, paid);
    ASSERT_TRUE(button);
    const auto pay = Pay(*button);
    EXPECT_EQ(pay->AdsPlacement(), "ad_rewarded_home_shop_skip_timer");
    EXPECT_EQ(pay->TicketPlacement(), "HomeShopPurchase");
    Testing::EndAd(*pay, false);
    EXPECT_EQ(paid, 0) << "a skipped video buys nothing";
    Testing::EndAd(*pay, true);
    EXPECT_EQ(paid, 1);
    // Looks for any interstitial, not just the one for places, as a player who has watched a video
    // should not get another advert.
    EXPECT_TRUE(std::none_of(trace->begin(), trace->end(), [](const std::string& line) {
        return line.starts_with("interstitial");
    }));
}

TEST_F(HomeShopPurchaseButtonTest, TheButtonPopsInAfterAWaitAndRefusesANegativePrice) {
    int paid = 0;
    const auto button = Create(Type::Product, 60, paid);
    ASSERT_TRUE(button);
    Engine::UI::CanvasGroup& root = *button->VisualRoot();
    EXPECT_FLOAT_EQ(root.Alpha(), 0);
    // 0.1 s is still inside the wait, so nothing may be visible yet.
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(root.Alpha(), 0) << "it waits 0.15 s";
    // Brings the total to 0.5 s, enough for the wait and the whole pop-in, so opacity and scale
    // must have reached 1.
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(root.Alpha(), 1);
    EXPECT_FLOAT_EQ(root.Transform().LocalScale().x, 1);
    // -1 is refused before the factory is consulted, so the result is empty and the empty callback
    // is never used.
    EXPECT_FALSE(HomeShopPurchaseButton::Create(Type::Place, anchor, Currency::Money, -1, {}));
}

}  // namespace
}  // namespace Game
