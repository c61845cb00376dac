/*
 * Opens the store screen on stores written as JSON and checks what its cards show, lock, spend and
 * report. The fixture readies the save, texts, component types and scene, then starts the store
 * service, which must be running before a screen opens. Open brings a store up, and a test then
 * works on single cards found by product id. Results come back on two paths: the cards' own
 * objects, and the lists that the fixture's subscriptions fill, one with the screen's reports and
 * one with purchases the player could not pay. After a purchase that goes through, frames are
 * stepped before the card's new state is read.
 */
#include "offers/themed_store_screens/facade_store_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_store_product_character.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hud/resource_set_price.h"
#include "hud/ui_3d_scene.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/shipped_store_look_test_support.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/shader.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "player/equipment/equipment_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace facade_store_screen_test {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// Seven products on one store: a single, a triple, a two-cell tall one, a chest product, a chest
// reward and two plain ones; a store that sends a short player nowhere, one to the missions.
constexpr const char* kGridStores = R"({"_storeDescriptors": [
    {"_id": "fair", "_mainStoreResource": "Money", "_notEnoughBehaviour": "None",
     "_productsSettings": [
        {"_id": "single", "_count": 1, "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "triple", "_count": 3, "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "tall", "_storeItemSize": {"x": 1, "y": 2},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "box", "_count": 5, "_chestId": "fair_box", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 30}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}]},
        {"_id": "chest", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 30}],
         "_rewards": [{"_rewardType": "Chest", "_id": "fair_box"}]},
        {"_id": "plain", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}, {"_type": "Wood", "_amount": 5}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "last", "_storeItemSize": {"x": -5, "y": 1e30},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]}]},
    {"_id": "looks", "_mainStoreResource": "Money", "_productsSettings": [
        {"_id": "gold", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 7}]},
        {"_id": "dress", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Outfit", "_id": "a"}]},
        {"_id": "dresses", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Outfit", "_id": "a"}, {"_rewardType": "Outfit", "_id": "b"}]},
        {"_id": "box", "_chestId": "fair_box", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}]},
        {"_id": "bag", "_contentCharacter": 1, "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Bag", "_id": "basket"}]},
        {"_id": "wide", "_storeItemSize": {"x": 2, "y": 1},
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}]}]},
    {"_id": "quests", "_mainStoreResource": "Money", "_notEnoughBehaviour": "Missions",
     "_productsSettings": [{"_id": "dear", "_storeItemSize": {"x": 1, "y": 1},
        "_prices": [{"_type": "Money", "_amount": 900}],
        "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]}]},
    {"_id": "twice", "_mainStoreResource": "Money", "_productsSettings": [
        {"_id": "gold", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "gold", "_storeItemSize": {"x": 1, "y": 1},
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 2}]}]}]})";

class FacadeStoreScreenTest : public Testing::BuildingsTest {
protected:
    // The order matters: component types are registered before a scene that uses them can be
    // instantiated, and the store settings are filled before the service receives them.
    FacadeStoreScreenTest() {
        Start("{}");
        // This format gives the counters checked below, such as "3 left" and "2 left".
        StartEnglishTexts({{"store_product_counter_key", "{0} left"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterFacadeStoreScreenComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        RegisterEventsUiComponentTypes();
        RegisterEquipmentComponentTypes();
        RegisterUI3DSceneComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourcePriceModule>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The lambda runs when the scene is loaded, not here. It builds the scene from its JSON
        // and gives the screen on the first root its test parts, so the first root has to carry a
        // FacadeStoreScreen.
        Engine::SceneManager::AddSceneToApplication("FacadeStoreScreen", [](Engine::Scene scene) {
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "FacadeStoreScreen.json").string())
                    ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<FacadeStoreScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
        // A failure here is recorded but does not stop the test; the ASSERT macros return from the
        // function and so cannot be used in a constructor.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kGridStores, Runtime::RecordRef(_stores)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _stores);
        // Subscribed before a screen can open, so the first report of each screen is caught as
        // well. The report is copied into the list, and later changes leave the earlier entries as
        // they were.
        _shown = FacadeStoreScreensShown().Subscribe(
            [this](const FacadeStoreScreenShown& each) { shown.push_back(each); });
    }

    // The members are still alive while this body runs, so the service is shut down before its
    // reference and the settings it was given go away.
    ~FacadeStoreScreenTest() override { _service->Deinit(); }

    // Shows the screen, steps one very short frame and looks the screen up by type. The result is
    // null when no screen came up, which is why callers assert it before use.
    Engine::Ref<FacadeStoreScreen> Open(const std::string& storeId) {
        FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{storeId});
        StepFrames(1, 0.001f);
        const auto screen = UIScreenLayout::FindScreen<FacadeStoreScreen>();
        if (screen) {
            // Each call puts the subscription of the newest screen into the one member, so a test
            // that opens a second store gets that store's reports. Only the id and the behaviour
            // are stored, so an entry does not depend on its card staying alive.
            _notEnough = screen->OnNotEnoughResourcesProductPurchase.Subscribe(
                [this](StoreProductView& card, NotEnoughBehaviour behaviour) {
                    reports.emplace_back(card.Product().Id(), behaviour);
                });
        }
        return screen;
    }

    // Returns the first card with the id, so of two products sharing one id only the earlier can
    // be reached here. An unknown id gives an empty reference, which the callers do not check.
    static Engine::Ref<StoreProductView> Card(const Engine::Ref<FacadeStoreScreen>& screen,
                                              const std::string& id) {
        for (const Engine::Ref<StoreProductView>& card : screen->Cards()) {
            if (card->Product().Id() == id) {
                return card;
            }
        }
        return {};
    }

    // The path is relative to the card and must exist, since the result of Find is dereferenced
    // directly.
    static bool Shows(const Engine::Ref<StoreProductView>& card, const std::string& path) {
        return card->Transform().Find(path)->SceneObject()->ActiveSelf();
    }

    // Gives the live rectangle of a part inside the card. Both the part and its RectTransform have
    // to exist.
    static Engine::UI::RectTransform& Rect(const Engine::Ref<StoreProductView>& card,
                                           const std::string& path) {
        return *card->Transform()
                    .Find(path)
                    ->SceneObject()
                    ->GetComponent<Engine::UI::RectTransform>();
    }

    // The buy button is a child named after the product, for example "Buy_single". Whether it is
    // interactable tells a usable card from a resting or sold out one.
    static bool Usable(const Engine::Ref<StoreProductView>& card) {
        return card->Transform()
            .Find("Buy_" + card->Product().Id())
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->IsInteractable();
    }

    // Grows with each report: shown[0] is the state right after the first opening, shown.back()
    // the latest.
    std::vector<FacadeStoreScreenShown> shown;
    std::vector<std::pair<std::string, NotEnoughBehaviour>> reports;

private:
    FacadeStoreSettings _stores;
    Engine::Ref<FacadeStoreService> _service;
    // The subscriptions are declared after the lists, and members are destroyed in reverse order,
    // so the callbacks' handles go before the lists they write to.
    Runtime::ScopedSubscription _shown;
    Runtime::ScopedSubscription _notEnough;
};

// Rows are filled by the number of products, not by their cells: "tall" is two cells high yet
// takes one place, so seven products give 3, 3 and 1.
TEST_F(FacadeStoreScreenTest, SevenProductsFillRowsOfThreeThreeAndOneOnTheirOwnLayers) {
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].rows.size(), 3u);
    EXPECT_EQ(shown[0].rows[0].size(), 3u);
    EXPECT_EQ(shown[0].rows[1].size(), 3u);
    ASSERT_EQ(shown[0].rows[2].size(), 1u);
    // The counter runs on across the rows without starting over, so the seven cards must have the
    // layers 22 to 28 in product order.
    int layer = 22;
    for (const auto& row : shown[0].rows) {
        for (const StoreProductCardShown& card : row) {
            EXPECT_EQ(card.layer, layer++) << card.productId;
        }
    }
    EXPECT_EQ(shown[0].rows[2][0].productId, "last");
    // The eleventh card and on cycle back through the ten layers instead of passing 31.
    EXPECT_EQ(StoreProductLayer(9), 31);
    // The argument counts from zero: 10 is the eleventh card and wraps to 22, and 35 leaves 5
    // after whole tens, giving 22 + 5 = 27.
    EXPECT_EQ(StoreProductLayer(10), 22);
    EXPECT_EQ(StoreProductLayer(35), 27);

    // Each card spans its cells of the screen's 280 by 400; a negative size spans
    // none (as one that is no number), a huge one a hundred cells.
    EXPECT_EQ(
        Card(screen, "tall")->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta(),
        Engine::Vector2(280, 800));
    // The width of -5 cells becomes 0 and the height of 1e30 cells becomes 100, so the card
    // measures 0 by 100 * 400 = 40000.
    EXPECT_EQ(
        Card(screen, "last")->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta(),
        Engine::Vector2(0, 40000));
    // One price label per price.
    EXPECT_TRUE(Card(screen, "plain")->Transform().Find("PriceContainer/Prices/Price_Wood"));
    // Row 1, place 2 is the sixth product, "plain". Its prices are listed in the order of the
    // settings.
    EXPECT_EQ(shown[0].rows[1][2].prices, "Money 10, Wood 5");

    // A purchase of a product without a card here changes nothing.
    FacadeStoreService::Instance()->EventProductPurchased.Raise("elsewhere");
    // "single" has a count of 1, so one purchase wrongly credited to it would lock it.
    EXPECT_FALSE(Card(screen, "single")->IsLocked());
}

// Two products of one id both show; the store's settings are reported once.
TEST_F(FacadeStoreScreenTest, TwoProductsOfOneIdBothShowWithOneErrorLine) {
    // The capture has to exist before the store opens, or the message logged on the way would be
    // missed.
    Runtime::ConsoleCapture console;
    const auto screen = Open("twice");
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].rows.size(), 1u);
    EXPECT_EQ(shown[0].rows[0].size(), 2u);
    const std::vector<std::string> messages = console.Messages();
    // Whole messages are compared, so other console output does not disturb the count; a second
    // line for the second "gold" card would.
    EXPECT_EQ(std::ranges::count(messages, "The themed store \"twice\" lists the product \"gold\" "
                                           "more than once."),
              1);
}

// Covers the look of four kinds of product first and the effect of purchases after that, since
// buying changes the counters checked in the first half.
TEST_F(FacadeStoreScreenTest, CardsShowTheirCountersBacksAndChestStyleAndLockWhenSoldOut) {
    Give(Money, 100);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);

    // A counter is expected for counts above one ("triple" has 3, "box" has 5), the top back for
    // the card two cells high, and the chest elements with the taller price area for the product
    // that has a chest id.
    struct Case {
        std::string id;
        bool counter;
        bool topBack;
        bool chest;
        float priceHeight;
    };

    for (const Case& c :
         {Case{"single", false, false, false, 105}, Case{"triple", true, false, false, 105},
          Case{"tall", false, true, false, 105}, Case{"box", true, false, true, 200}}) {
        const auto card = Card(screen, c.id);
        EXPECT_EQ(Shows(card, "Counter"), c.counter) << c.id;
        EXPECT_EQ(Shows(card, "TopBack"), c.topBack) << c.id;
        EXPECT_EQ(Shows(card, "ChestElements"), c.chest) << c.id;
        EXPECT_FLOAT_EQ(Rect(card, "PriceContainer").SizeDelta().y, c.priceHeight) << c.id;
    }
    // In the chest style the lower edge of the decor is raised to 107, while a plain card keeps it
    // at 0.
    EXPECT_FLOAT_EQ(Rect(Card(screen, "box"), "Decor").OffsetMin().y, 107);
    EXPECT_FLOAT_EQ(Rect(Card(screen, "single"), "Decor").OffsetMin().y, 0);
    EXPECT_EQ(shown[0].rows[0][1].counter, "3 left");

    // One purchase locks a single product for good; a triple one counts down.
    Card(screen, "single")->TryPurchase();
    // Both purchases are made before a frame passes, so the second must work while the first has
    // not yet had a frame to settle.
    Card(screen, "triple")->TryPurchase();
    StepFrames(2, 0.05f);
    const auto single = Card(screen, "single");
    EXPECT_TRUE(single->IsLocked());
    EXPECT_FALSE(Usable(single));
    EXPECT_TRUE(Shows(single, "LockState"));
    EXPECT_FALSE(Shows(single, "BottomBack"));
    const auto triple = Card(screen, "triple");
    EXPECT_FALSE(triple->IsLocked());
    EXPECT_TRUE(Usable(triple));
    EXPECT_FALSE(Shows(triple, "LockState"));
    EXPECT_EQ(triple->Shown().counter, "2 left");
    // The purchases make the screen report again. The first report still holds the old "3 left",
    // so the last one is read.
    EXPECT_EQ(shown.back().rows[0][1].counter, "2 left");
    // Buying from a locked card must cost nothing: two purchases at 10 each leave 100 - 20 = 80,
    // and this third attempt leaves it at 80.
    single->TryPurchase();
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 80);
}

// A look's price colours reach every price label of a card only while the look uses them: the
// normal colour where the player can pay, the not-enough one where not, and again as the player's
// resources change.
TEST_F(FacadeStoreScreenTest, TheLooksPriceColoursFollowWhatThePlayerCanPay) {
    // The amount is chosen to lie between the prices: 20 pays the 10 of "single" but not the 30 of
    // "box". No wood is given, so "plain" can be paid only in part.
    Give(Money, 20);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    const Engine::Color normal{0.1f, 0.2f, 0.3f, 1};
    const Engine::Color short_{0.9f, 0.1f, 0.1f, 1};
    // Builds a new look on each call with the same two colours, differing only in whether they are
    // to be used. EXPECT is needed here because ASSERT does not compile in a function that returns
    // a value.
    const auto lookUsing = [](bool use) {
        auto look = std::make_shared<FacadeStoreViewSettings>();
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            std::string(R"({"_id": "fair_look", "settings": {"storePriceViewColorScheme": {)")
                + R"("normalColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1},)"
                + R"("notEnoughColor": {"r": 0.9, "g": 0.1, "b": 0.1, "a": 1},)"
                + R"("useColorScheme": )" + (use ? "true" : "false") + "}}}",
            Runtime::RecordRef(*look)));
        return look;
    };
    // Unused colours leave the template's.
    const auto plain = Card(screen, "plain");
    // One colour per price label, in the order of the prices: for "plain" first Money, then Wood.
    const std::vector<Engine::Color> template_ = plain->LookShown().priceColors;
    ASSERT_EQ(template_.size(), 2u);
    plain->ApplyLook(*lookUsing(false));
    EXPECT_EQ(plain->LookShown().priceColors, template_);

    const auto look = lookUsing(true);

    // Each label is judged by its own price, not by the card as a whole, so "plain" shows both
    // colours at once.
    const struct {
        const char* id;
        std::vector<Engine::Color> colors;
    } cases[] = {{"single", {normal}}, {"box", {short_}}, {"plain", {normal, short_}}};

    for (const auto& each : cases) {
        const auto card = Card(screen, each.id);
        card->ApplyLook(*look);
        EXPECT_EQ(card->LookShown().priceColors, each.colors) << each.id;
    }
    // The look is not applied again: the cards have to recolour by themselves. Money is now 20 +
    // 20 = 40, which covers the 30 of "box", and 5 wood covers the second price of "plain".
    Give(Money, 20);
    Give(Wood, 5);
    EXPECT_EQ(Card(screen, "box")->LookShown().priceColors, std::vector{normal});
    EXPECT_EQ(plain->LookShown().priceColors, (std::vector{normal, normal}));
}

// The fair's look puts its own overlay in place of each card's, where the card's stood, shown
// exactly while the product is sold out.
TEST_F(FacadeStoreScreenTest, TheLooksOverlayStandsInForTheCardsLock) {
    Give(Money, 100);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    // The look lives among the kept objects and is destroyed by hand at the end. The ASSERT stands
    // before this line because an early return after it would leave the look behind for later
    // tests.
    const auto look = ShippedVillageFairLook();
    const auto single = Card(screen, "single");
    const auto triple = Card(screen, "triple");
    // Before a look is applied no overlay name is reported.
    EXPECT_EQ(single->LookShown().lockDecor, "");
    for (const auto& card : {single, triple}) {
        card->ApplyLook(*look->GetComponent<FacadeStoreViewSettings>());
        // Applied again, the card keeps one overlay.
        card->ApplyLook(*look->GetComponent<FacadeStoreViewSettings>());
        EXPECT_EQ(card->LookShown().lockDecor, "FairSoldOut");
        EXPECT_FALSE(Shows(card, "LockState"));
        EXPECT_FALSE(Shows(card, "FairSoldOut"));
        EXPECT_NEAR(Engine::Vector3::Distance(card->Transform().Find("FairSoldOut")->Position(),
                                              card->Transform().Find("LockState")->Position()),
                    0, 1e-3f);
    }
    // "single" is sold out by one purchase and must show the overlay; "triple" still has two left
    // and must not. The card's own lock stays hidden in both cases.
    single->TryPurchase();
    triple->TryPurchase();
    StepFrames(2, 0.05f);
    EXPECT_TRUE(Shows(single, "FairSoldOut"));
    EXPECT_FALSE(Shows(single, "LockState"));
    EXPECT_FALSE(Shows(triple, "FairSoldOut"));
    // Find would return one match even if there were two, so the children are counted by name.
    // Each comparison adds 0 or 1.
    int overlays = 0;
    for (int index = 0; index < single->Transform().ChildCount(); ++index) {
        overlays += single->Transform().GetChild(index).SceneObject()->Name() == "FairSoldOut";
    }
    EXPECT_EQ(overlays, 1);
    Engine::Object::Destroy(look.Get());
}

// The player is given no money, so even the price of 10 cannot be paid.
TEST_F(FacadeStoreScreenTest, AShortPurchaseIsReportedAndLeavesTheCardUsable) {
    auto screen = Open("fair");
    ASSERT_TRUE(screen);
    // No frame is stepped before the check, so the report has to be raised within the call itself.
    Card(screen, "single")->TryPurchase();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("single"), NotEnoughBehaviour::None));
    EXPECT_TRUE(Usable(Card(screen, "single")));
    // The ten frames add up to one second for the screen to go away. Open looks screens up by
    // type, so a fair screen still around could be found in place of the next one.
    screen->Close();
    StepFrames(10, 0.1f);

    // Without the resource bubble a store that sends the player to the missions reports it at
    // once, as the bubble's hint would.
    reports.clear();
    screen = Open("quests");
    ASSERT_TRUE(screen);
    // The price of 900 is out of reach, and this store's setting, not the fair's None, must arrive
    // in the report.
    Card(screen, "dear")->TryPurchase();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("dear"), NotEnoughBehaviour::Missions));
    EXPECT_TRUE(Usable(Card(screen, "dear")));
}

TEST_F(FacadeStoreScreenTest, AChestRewardsTapOpensItsInfoAndRestsATenthOfASecond) {
    Give(Money, 100);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    const auto card = Card(screen, "chest");
    // Declared before the subscription whose callback counts it up by reference, so it outlives
    // that subscription.
    int infos = 0;
    const Runtime::ScopedSubscription info = card->InfoRequested.Subscribe([&] { ++infos; });
    // The tap opens the info in place of buying, so the money stays at 100, and the button is off
    // right away.
    card->TryPurchase();
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(Usable(card));
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 100);
    // After 0.05 seconds the rest of 0.1 is not over; the two further frames bring the total to
    // 0.15, and the button is back.
    StepFrames(1, 0.05f);
    EXPECT_FALSE(Usable(card));
    StepFrames(2, 0.05f);
    EXPECT_TRUE(Usable(card));
    // The info's purchase buys without opening the info again.
    card->OnStoreProductInfoPurchase();
    StepFrames(2, 0.05f);
    EXPECT_EQ(infos, 1);
    // Only the purchase from the info is paid for: 100 - 30 = 70.
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 70);
}

TEST_F(FacadeStoreScreenTest, TheContentTakesItsOutfitsRectangleAndShowsACharacterOrAnIcon) {
    const auto screen = Open("looks");
    ASSERT_TRUE(screen);
    // Looks the object up anew on each call; the card and its "Content" child must exist.
    const auto picture = [&](const std::string& id) {
        return Card(screen, id)->Transform().Find("Content")->SceneObject();
    };
    const auto size = [&](const std::string& id, const std::string& part) {
        return picture(id)
            ->Transform()
            .Find(part)
            ->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->SizeDelta();
    };

    // Two outfits or a chest take the full-outfit rectangle; one outfit or none the shared one,
    // the layout having no part-outfit rectangle.
    struct Case {
        // The side is the expected width of "Content2D": 160 for the shared rectangle and 200 for
        // the full-outfit one.
        std::string id;
        float side;
    };

    for (const Case& c :
         {Case{"gold", 160}, Case{"dress", 160}, Case{"dresses", 200}, Case{"box", 200}}) {
        EXPECT_FLOAT_EQ(size(c.id, "Content2D").x, c.side) << c.id;
    }
    const auto shownOf = [&](const std::string& id) {
        return picture(id)->GetComponent<StoreProductContent>()->Shown();
    };
    // The subject joins the resource and the amount of the reward, 7 gold here, and the counter
    // shows the same amount.
    EXPECT_EQ(shownOf("gold").subject, "Gold:7");
    EXPECT_EQ(shownOf("gold").counter, "x7");
    EXPECT_TRUE(picture("gold")->Transform().Find("ResourceCounter")->SceneObject()->ActiveSelf());
    // The chest picture is enlarged two and a half times on top of its larger rectangle; a plain
    // resource keeps its scale.
    EXPECT_FLOAT_EQ(picture("box")->Transform().Find("Content2D")->LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(picture("gold")->Transform().Find("Content2D")->LocalScale().x, 1);
    // A card without a layout of its size stays empty.
    EXPECT_EQ(shownOf("wide").kind, StoreProductContentShown::Kind::None);

    // The backpack's character turns its back to the viewer; the card's camera sees its layer.
    EXPECT_EQ(shownOf("bag").kind, StoreProductContentShown::Kind::Character);
    EXPECT_EQ(shownOf("bag").subject, "Hero wearing basket");
    Engine::Transform* holder = picture("bag")->Transform().Find("Content3D/Holder");
    ASSERT_NE(holder, nullptr);
    // Exactly one character may stand in the holder. This is asserted because the lines below take
    // child 0 without a check.
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->GetChild(0).LocalPosition(), StoreProductContent::kBackPackCharacterPosition);
    // "bag" is the fifth product, so in the order that starts at 22 it has layer 26. The character
    // is on that layer and the camera's mask has that single bit, which keeps the characters of
    // other cards out of its picture.
    const int bag = Card(screen, "bag")->ProductLayer();
    EXPECT_EQ(holder->GetChild(0).SceneObject()->Layer(), bag);
    EXPECT_EQ(picture("bag")
                  ->Transform()
                  .Find("Content3D/Camera")
                  ->SceneObject()
                  ->GetComponent<Engine::Camera>()
                  ->CullingMask(),
              1 << bag);
}

// Follows the view's material through a repeated call and a real change, to show that a copy is
// made only when the state differs and that the old copy does not pile up.
TEST_F(FacadeStoreScreenTest, ThePurchasedLookChangesTheMaterialOncePerChange) {
    const auto screen = Open("looks");
    ASSERT_TRUE(screen);
    const auto picture = Card(screen, "bag")->Transform().Find("Content")->SceneObject();
    const auto content = picture->GetComponent<StoreProductContent>();
    const auto view =
        picture->Transform().Find("Content3D")->SceneObject()->GetComponent<UI3DSceneBase>();
    const Engine::Color gold{1, 0.8f, 0, 1};
    content->SetMainProductPurchased(true, gold);
    const Engine::Ref<Engine::Material> first = view->Material();
    // The same state and colour again must keep the very same material, so the objects are
    // compared by address.
    content->SetMainProductPurchased(true, gold);
    EXPECT_EQ(view->Material().Get(), first.Get());
    // The purchased state is no fill with the overlay at full strength in the given colour; the
    // state without a purchase, checked further down, has the two values swapped.
    EXPECT_FLOAT_EQ(first->GetFloat(Engine::Shader::PropertyToID("_FillProgress")), 0);
    EXPECT_FLOAT_EQ(first->GetFloat(Engine::Shader::PropertyToID("_OverlayIntensity")), 1);
    EXPECT_EQ(first->GetColor(Engine::Shader::PropertyToID("_OverlayColor")), gold);
    EXPECT_TRUE(picture->Transform().Find("PurchasedCheckMark")->SceneObject()->ActiveSelf());

    // Only the flag differs from the last call, the colour being the same, and that is enough for
    // a new material.
    content->SetMainProductPurchased(false, gold);
    const Engine::Ref<Engine::Material> second = view->Material();
    EXPECT_NE(second.Get(), first.Get());
    // The old copy is expected gone only after a frame. The reference held in `first` does not
    // keep it alive and turns false once the material is destroyed.
    StepFrames(1, 0.01f);
    EXPECT_FALSE(first) << "the replaced copy is destroyed";
    EXPECT_FLOAT_EQ(second->GetFloat(Engine::Shader::PropertyToID("_FillProgress")), 1);
    EXPECT_FLOAT_EQ(second->GetFloat(Engine::Shader::PropertyToID("_OverlayIntensity")), 0);
    EXPECT_FALSE(picture->Transform().Find("PurchasedCheckMark")->SceneObject()->ActiveSelf());
}

}  // namespace facade_store_screen_test
}  // namespace Game
