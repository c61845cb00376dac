/*
 * Runs the market screen against a real screen manager, a row factory and a save, and checks what
 * the rows offer, what a sale moves and when the screen closes. The fixture registers a scene
 * builder under the screen's name; showing the screen runs that builder, which creates the views
 * and leaves them in the fixture for the tests to press and read. Effects outside the save, such
 * as adverts, confirmations and feedback, are read from a shared trace of strings. Time moves only
 * when a test steps frames, so the delayed close and the animations are checked by adding up frame
 * lengths.
 */
#include "buildings/shop_screen.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Wood sells at 3 per batch of 10 (0.3 each), stone at 8 per 10, iron ore at 10 per 5.
const std::string kShopSettings = R"({
    "_shopSettings": {
        "_blackMarketFactor": 2,
        "_resourceExchanges": [
            {"_type": "Wood", "_count": 10, "_price": 3},
            {"_type": "Stone", "_count": 10, "_price": 8},
            {"_type": "IronOre", "_count": 5, "_price": 10}]}})";

class ShopScreenTest : public Testing::BuildingsTest {
protected:
    ShopScreenTest() { StartShop(); }

    // Also called again inside tests that loop over cases: the exact amounts they expect hold only
    // when each case starts with nothing held and no money.
    void StartShop() {
        Start(kShopSettings);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        AddRowFactory();
        // Only registers the builder; it runs when the screen's scene is loaded. It captures the
        // fixture, so the fixture must outlive every screen it shows.
        Engine::SceneManager::AddSceneToApplication(
            "ShopScreen", [this](Engine::Scene scene) { BuildShopScreen(scene); });
    }

    // Gives an empty reference when no market is open, so the tests use it as their open or closed
    // check.
    static Engine::Ref<ShopScreen> OpenScreen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<ShopScreen>();
    }

    // Opens the market and runs its opening animation.
    Engine::Ref<ShopScreen> Show(bool blackMarket = false) {
        ShopScreen::Show(ShopScreen::Parameters{.IsBlackMarket = blackMarket});
        // Three frames of 0.2 make 0.6 seconds, enough for the opening animation to end before a
        // test presses anything.
        StepFrames(3, 0.2f);
        return OpenScreen();
    }

    // The rows as "type offered money".
    static std::vector<std::string> Rows(const ShopScreen& screen) {
        std::vector<std::string> rows;
        for (const auto& row : screen.Elements()) {
            // Stock is the amount on offer in whole batches, not the amount held: with 47 wood the
            // row reads "Wood 40 12", since 40 at 0.3 each pays 12.
            rows.push_back(Runtime::EnumName(row->SoldType()) + " " + std::to_string(row->Stock())
                           + " " + std::to_string(row->MoneyToAdd()));
        }
        return rows;
    }

    bool SellAllShown() const { return views.sellAll->SceneObject()->ActiveSelf(); }

    // Refilled by each screen that is built, so after a second visit these point at the newest
    // screen's views.
    ShopScreen::Views views;
    Engine::Ref<ShopElementFactory> rowFactory;

private:
    void AddRowFactory() {
        auto templates = Engine::SceneObject::Create("Templates");
        // The template hangs under an inactive parent, so it never acts as a live row itself; the
        // factory's products are the rows that the screen shows.
        templates->SetActive(false);
        auto object = Element("Row", templates->Transform());
        ShopElement::Parts parts;
        parts.sellValue = Element("Sell", object->Transform())->AddComponent<Engine::UI::UIText>();
        parts.buyValue = Element("Buy", object->Transform())->AddComponent<Engine::UI::UIText>();
        parts.button = Element("Button", object->Transform())->AddComponent<Engine::UI::Button>();
        parts.slider = Element("Slider", object->Transform())->AddComponent<Engine::UI::Slider>();
        parts.sliderActiveBack =
            Element("Fill", object->Transform())->AddComponent<Engine::UI::Image>();
        auto row = object->AddComponent<ShopElement>();
        row->SetParts(std::move(parts));
        rowFactory = Engine::SceneObject::Create("Rows")->AddComponent<ShopElementFactory>();
        rowFactory->SetTemplates({row});
    }

    void BuildShopScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("ShopScreen", scene);
        Engine::Transform& under = root->Transform();
        // Drops the references of the previous visit first. The caption text is never filled in,
        // which the screen has to accept.
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.closeButton = Element("Close", under)->AddComponent<Engine::UI::Button>();
        views.sellAll = Element("SellAll", under)->AddComponent<Engine::UI::Button>();
        views.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
        views.whiteMarketInfo = Element("White", under);
        views.blackMarketInfo = Element("Black", under);
        auto screen = root->AddComponent<ShopScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last, once parts and views are set, so that whatever the screen does on waking
        // finds them in place.
        root->SetActive(true);
    }
};

TEST_F(ShopScreenTest, RowsOfferWholeBatchesAtTheMarketsRate) {
    struct Case {
        const char* name;
        bool blackMarket;
        std::vector<std::string> rows;
    };

    // Wood 47 holds four batches of 10, so 40 are offered for 4 x 3 = 12; iron ore 5 is one batch
    // for 10. The black market's factor of 2 halves these to 6 and 5, while the amounts on offer
    // stay the same.
    const std::vector<Case> cases = {
        {"the market", false, {"Wood 40 12", "IronOre 5 10"}},
        {"the black market divides the price", true, {"Wood 40 6", "IronOre 5 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartShop();
        Give(ResourceType::Wood, 47);
        Give(ResourceType::Stone, 9);  // below one batch: no row
        Give(ResourceType::IronOre, 5);
        Engine::Ref<ShopScreen> screen = Show(c.blackMarket);
        ASSERT_TRUE(screen);
        // Compares the order of the rows as well as their contents.
        EXPECT_EQ(Rows(*screen), c.rows);
        EXPECT_TRUE(SellAllShown());
        EXPECT_EQ(views.whiteMarketInfo->ActiveSelf(), !c.blackMarket);
        EXPECT_EQ(views.blackMarketInfo->ActiveSelf(), c.blackMarket);
    }
}

TEST_F(ShopScreenTest, AMarketWithNothingToSellHasNoSellAllAndStaysOpen) {
    Give(ResourceType::Wood, 9);
    Engine::Ref<ShopScreen> screen = Show();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Elements().empty());
    EXPECT_FALSE(SellAllShown());
    // No rows at all must not count as everything sold, or the delayed close would start on a
    // market that opened empty.
    StepFrames(10);
    EXPECT_TRUE(OpenScreen());
}

TEST_F(ShopScreenTest, ASliderSellsItsShareAndTheRestStaysOffered) {
    Give(ResourceType::Wood, 47);
    Engine::Ref<ShopScreen> screen = Show();
    ASSERT_TRUE(screen);
    const Engine::Ref<ShopElement>& row = screen->Elements().front();
    // Half of the 40 on offer is 20, which pays 20 x 0.3 = 6. Both texts follow the slider before
    // anything is sold.
    row->Slider()->SetValue(0.5f);
    EXPECT_EQ(row->ValueToSell(), 20);
    EXPECT_EQ(row->MoneyToAdd(), 6);
    EXPECT_EQ(row->SellValueText()->Text(), "20");
    EXPECT_EQ(row->BuyValueText()->Text(), "6");

    row->SellButton()->OnClick.Raise();
    // Of 47 wood 20 are sold and 27 remain. The row then offers the whole batches of what is left,
    // 20, with its slider back at full.
    EXPECT_EQ(Held(ResourceType::Wood), 27);
    EXPECT_EQ(Held(ResourceType::Money), 6);
    EXPECT_EQ(row->Stock(), 20);
    EXPECT_FLOAT_EQ(row->Slider()->Value(), 1);
    EXPECT_FALSE(row->IsSold());
    EXPECT_THAT(*trace, Contains("spend feedback Wood"));
    StepFrames(5);
    EXPECT_TRUE(OpenScreen());  // a row is left
}

TEST_F(ShopScreenTest, ASalePaysOnlyForWhatThePlayerStillHolds) {
    Give(ResourceType::Wood, 47);
    Engine::Ref<ShopScreen> screen = Show();
    ASSERT_TRUE(screen);
    SaveArea<ResourceStorageArea>(save)->RemoveResource(
        std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood, 30,
        "workers");  // 17 left of the 40 offered
    // The row still offers 40, but the sale is limited to the 17 held. It does not round down to
    // batches here: all 17 go, 17 x 0.3 = 5.1 pays 5, and with nothing left the row counts as
    // sold.
    screen->Elements().front()->Sell();
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_EQ(Held(ResourceType::Money), 5);  // 17 at 0.3, not 40
    EXPECT_TRUE(screen->Elements().front()->IsSold());
}

TEST_F(ShopScreenTest, SellAllAsksFirstUnlessTheConfirmationIsOff) {
    for (bool dontShow : {false, true}) {
        SCOPED_TRACE(dontShow ? "confirmation off" : "confirmation on");
        StartShop();
        buildings->dontShowConfirmation = dontShow;
        Give(ResourceType::Wood, 47);
        Give(ResourceType::IronOre, 5);
        ASSERT_TRUE(Show());
        views.sellAll->OnClick.Raise();
        // With the confirmation on, the press only asks; no money arrives until the stored answer
        // is run. With it off, the same press sells at once, so both cases meet in the checks
        // below.
        if (!dontShow) {
            EXPECT_THAT(*trace, Contains("confirm exchange"));
            EXPECT_EQ(Held(ResourceType::Money), 0);
            buildings->pendingConfirmation();
        }
        // Wood pays 12 and iron ore 10. The 7 wood below a batch stay with the player, and the
        // rows still count as sold out, which hides the button.
        EXPECT_EQ(Held(ResourceType::Money), 22);
        EXPECT_EQ(Held(ResourceType::Wood), 7);
        EXPECT_EQ(Held(ResourceType::IronOre), 0);
        EXPECT_THAT(*trace, Contains("spend feedback Money"));
        EXPECT_THAT(*trace, Not(Contains("spend feedback Wood")));  // one feedback for all
        EXPECT_FALSE(SellAllShown());
    }
}

TEST_F(ShopScreenTest, TheLastSaleClosesHalfASecondLaterThroughOneAdvert) {
    // Keeps each advert's completion in a list instead of running it, so the test can act while
    // the advert is still up.
    buildings->holdInterstitials = true;
    Give(ResourceType::Wood, 10);
    Engine::Ref<ShopScreen> screen = Show();
    ASSERT_TRUE(screen);
    screen->Elements().front()->Sell();
    // 0.4 seconds after the sale, short of the half-second delay; the next two frames bring it to
    // 0.8, past it.
    StepFrames(2, 0.2f);
    EXPECT_THAT(*trace, Not(Contains("interstitial ad_interstitial_shop_screen_out")));
    StepFrames(2, 0.2f);
    EXPECT_THAT(*trace, Contains("interstitial ad_interstitial_shop_screen_out").Times(1));

    screen->Close();  // during the advert: nothing more
    views.closeButton->OnClick.Raise();
    EXPECT_THAT(*trace, Contains("interstitial ad_interstitial_shop_screen_out").Times(1));
    EXPECT_TRUE(OpenScreen());

    // One entry shows that the two extra closes queued no second advert. Running it ends the
    // advert, and only then does the closing animation play, which the 0.6 seconds below cover.
    ASSERT_EQ(buildings->pendingInterstitials.size(), 1u);
    buildings->pendingInterstitials.front()();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(OpenScreen());
}

// The rows go back to the factory's pool when the market has closed (or its screen went without
// a close), so visit after visit reuses the same rows instead of leaving more behind.
TEST_F(ShopScreenTest, AClosedMarketHandsItsRowsBackAndTheNextVisitReusesThem) {
    Give(ResourceType::Wood, 47);
    Give(ResourceType::IronOre, 5);
    const auto allRows = [] {
        // Inactive objects are included because pooled rows are switched off and would otherwise
        // not be counted.
        return Engine::FindObjectsByType<ShopElement>(Engine::FindObjectsInactive::Include).size();
    };
    // Raw pointers, since the test compares identity: a later visit must show the very same
    // objects, in the same order. They stay valid between visits because the pool keeps the rows
    // instead of destroying them.
    std::vector<ShopElement*> firstRows;
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Engine::Ref<ShopScreen> screen = Show();
        ASSERT_TRUE(screen);
        std::vector<ShopElement*> rows;
        for (const Engine::Ref<ShopElement>& row : screen->Elements()) {
            rows.push_back(row.Get());
        }
        ASSERT_EQ(rows.size(), 2u);
        if (visit == 1) {
            firstRows = rows;
        } else {
            EXPECT_EQ(rows, firstRows);
        }
        EXPECT_EQ(rowFactory->ActiveProducts().size(), 2u);
        // The first two visits end through the normal close and the last by destroying the screen,
        // so both ways of returning rows meet the same checks.
        if (visit < 3) {
            views.closeButton->OnClick.Raise();
        } else {
            // Gone without a close, as when its scene goes with the level.
            Engine::Object::Destroy(screen->SceneObject().Get());
        }
        StepFrames(3, 0.2f);
        EXPECT_FALSE(OpenScreen());
        EXPECT_TRUE(rowFactory->ActiveProducts().empty());
        // Stays at three on every visit; rows that were not reused would add two more each time.
        EXPECT_EQ(allRows(), 3u);  // the template and the two pooled rows
        for (ShopElement* row : firstRows) {
            EXPECT_FALSE(row->SceneObject()->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace Game
