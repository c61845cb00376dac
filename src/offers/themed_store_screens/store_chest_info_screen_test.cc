/*
 * The tests open the chest info pop-up from its scene file over a one-product store, step the
 * frames by hand and compare what the player would see. The fixture's constructor prepares
 * settings, save, texts, component types, the scene and the store service, in that order. Open
 * shows the pop-up and steps one short frame; the pop-up's report then lands in `shown`, and the
 * purchase callback counts in `purchases`. A test that opens the pop-up again first closes it and
 * steps past the closing motion, since the screen is looked up by its type.
 */
#include "offers/themed_store_screens/store_chest_info_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screen_colors.h"
#include "hud/resource_set_price.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_screen_colors_test_support.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace store_chest_info_screen_test {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// The chest has one slot with one element, and Min equals Max, so its content is fixed at 50 Wood
// with no chance involved.
constexpr const char* kCrateSettings = R"({"_rewardChestsSettings": {"_chests": [
    {"_id": "crate", "_slots": [
        {"_elements": [{"_weight": 1, "_resource": "Wood", "_amount": {"Min": 50, "Max": 50}}]}]}]}})";

// The limit of 3 purchases is what the counter counts down from. Money 60 is a price the player
// cannot pay until a test gives it; Wood at -4 is there to be read as 0, a price that is met
// without any wood.
constexpr const char* kCrateStore = R"({"_storeDescriptors": [{"_id": "fair",
    "_mainStoreResource": "Money", "_productsSettings": [
    {"_id": "crate", "_nameKey": "crate_key", "_count": 3,
     "_prices": [{"_type": "Money", "_amount": 60}, {"_type": "Wood", "_amount": -4}],
     "_rewards": [{"_rewardType": "Chest", "_id": "crate"}]}]}]})";

class StoreChestInfoScreenTest : public Testing::BuildingsTest {
protected:
    // The order matters: the save has to run before its areas are asked for, the component types
    // are registered before the scene is read, and the store is filled from its text before the
    // service gets it.
    StoreChestInfoScreenTest() {
        Start(kCrateSettings);
        // The chest's product asks the save which resources the player knows.
        RegisterCurrentSaveQueries();
        // The pattern takes the purchases left as its one value, so 3 left reads "3 left".
        StartEnglishTexts({{"store_chest_info_left_key", "{0} left"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourcePriceModule>();
        Engine::ComponentTypes::Register<GameEventScreenColorElement>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The function fills the scene when the pop-up is opened. The screen is fetched from the
        // first root of the scene file, so that root has to carry the StoreChestInfoScreen
        // component.
        Engine::SceneManager::AddSceneToApplication(
            "StoreChestInfoScreen", [](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / "StoreChestInfoScreen.json").string())
                        ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<StoreChestInfoScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kCrateStore, Runtime::RecordRef(_store)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _store);
        _shown = StoreChestInfosShown().Subscribe(
            [this](const StoreChestInfoShown& each) { shown.push_back(each); });
    }

    // The single frame of 0.001 s is enough for the pop-up to load and report, but leaves nearly
    // all of the 0.2 s opening to run. The returned screen therefore does not yet obey the back
    // button; a test that needs that steps a further 0.25 s.
    Engine::Ref<StoreChestInfoScreen>
    Open(int purchasesSoFar, StorePriceModuleViewSettings priceColors = {},
         std::optional<GameEventScreenColorSchemeData> colorScheme = std::nullopt) {
        StoreChestInfoScreen::Show(
            {.Product = _store.GetStoreDescriptor("fair")->ProductsSettings()[0],
             .ProductPurchaseData = {.PurchasesCount = purchasesSoFar, .IsMainPurchased = false},
             .RewardChest = std::nullopt,
             .PurchaseCallback = [this] { ++purchases; },
             .ChestInfoDecor = {},
             .ColorSchemeData = colorScheme,
             .StorePriceViewColorScheme = priceColors});
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<StoreChestInfoScreen>();
    }

    // The lookup gives an empty reference once the screen has closed, which is what the tests wait
    // for.
    bool IsOpen() const {
        return static_cast<bool>(UIScreenLayout::FindScreen<StoreChestInfoScreen>());
    }

    // A running total over a whole test: reopening the pop-up does not reset it.
    int purchases = 0;
    // Gains one entry per opening; tests that loop clear it first so that index 0 is the current
    // pop-up.
    std::vector<StoreChestInfoShown> shown;

private:
    FacadeStoreSettings _store;
    Engine::Ref<FacadeStoreService> _service;
    // Declared last, so it is destroyed first: the subscription's callback writes to `shown`,
    // which has to outlive it.
    Runtime::ScopedSubscription _shown;
};

// With a limit of 3, the records 0, 2 and 7 leave 3, 1 and 3 - 7 = -4, the last of which has to
// show as 0.
TEST_F(StoreChestInfoScreenTest, ShowsTheChestThePurchasesLeftAndAPriceLabelPerPrice) {
    struct Case {
        int purchasesSoFar;
        int left;
        std::string counter;
    };

    // The purchases left never go below nothing, also for a record beyond the limit.
    for (const Case& c : {Case{0, 3, "3 left"}, Case{2, 1, "1 left"}, Case{7, 0, "0 left"}}) {
        shown.clear();
        const auto screen = Open(c.purchasesSoFar);
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].chestId, "crate");
        EXPECT_EQ(shown[0].left, c.left);
        // The prices keep the descriptor's order, and the Wood amount of -4 is raised to 0.
        EXPECT_EQ(shown[0].prices, "Money 60, Wood 0");
        EXPECT_TRUE(shown[0].tiles.empty());
        const auto content = screen->SceneObject()->Transform().Find("Content");
        EXPECT_EQ(
            content->Find("Counter")->SceneObject()->GetComponent<Engine::UI::UIText>()->Text(),
            c.counter);
        // The labels are found by the names AddStorePriceLabels gives them, "Price_" and the
        // resource.
        const auto prices = content->Find("Prices");
        ASSERT_TRUE(prices->Find("Price_Money"));
        EXPECT_EQ(prices->Find("Price_Money")
                      ->SceneObject()
                      ->GetComponent<Engine::UI::RichTextLabel>()
                      ->Text(),
                  "60");
        EXPECT_TRUE(prices->Find("Price_Wood"));
        // The template stays in the scene beside its copies, so it has to be inactive or the
        // player would see a third label.
        EXPECT_FALSE(prices->Find("PriceTemplate")->SceneObject()->ActiveSelf());
        // This close comes while the opening still runs, so it also exercises the killing of the
        // opening's tweens in InternalClose.
        screen->Close();
        // Twenty steps of 0.05 s make 1 s, well past the 0.2 s delay and the 0.2 s motion, so the
        // next round does not find the old screen.
        StepFrames(20, 0.05f);
        ASSERT_FALSE(IsOpen());
    }
    // Three closes without a purchase press must leave the callback unrun.
    EXPECT_EQ(purchases, 0);
}

// The store's price colours, when its look uses them: the money the player lacks reads in the
// not-enough colour, the free wood in the normal one; unused, the labels keep the template's.
TEST_F(StoreChestInfoScreenTest, ThePricesReadInTheStoresColoursWhileItsLookUsesThem) {
    const Engine::Color normal{0.1f, 0.2f, 0.3f, 1};
    const Engine::Color short_{0.9f, 0.1f, 0.1f, 1};
    StorePriceModuleViewSettings colors;
    colors.normalColor = normal;
    colors.notEnoughColor = short_;
    // The colours are handed over here with useColorScheme still unset, so the labels report the
    // template's own colours.
    auto screen = Open(0, colors);
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<Engine::Color> template_ = shown[0].priceColors;
    ASSERT_EQ(template_.size(), 2u);
    // Guards the last check: if the template already had these colours, the second opening would
    // prove nothing.
    EXPECT_NE(template_, (std::vector{short_, normal}));
    screen->Close();
    StepFrames(20, 0.05f);
    colors.useColorScheme = true;
    screen = Open(0, colors);
    ASSERT_TRUE(screen);
    // The list is not cleared between the openings, so the second report is at index 1.
    ASSERT_EQ(shown.size(), 2u);
    // Money comes first and 60 is more than the player has; Wood costs 0 and so counts as enough.
    EXPECT_EQ(shown[1].priceColors, (std::vector{short_, normal}));
}

// The store's scheme colours the pop-up's colour elements that it has a colour for; a scheme
// without the pop-up's group, or none, leaves the template's colour.
TEST_F(StoreChestInfoScreenTest, TheStoresSchemeColoursThePopUpsColourElements) {
    std::vector<Engine::Color> template_;

    const struct {
        std::optional<GameEventScreenColorSchemeData> scheme;
        bool coloured;
    } cases[] = {{std::nullopt, false},
                 {StoreSchemeColouring("Preview"), false},
                 {StoreSchemeColouring("ChestInfoPopup"), true}};

    // The case without a scheme has to stay first, because its colours become the reference for
    // the uncoloured cases after it.
    for (const auto& each : cases) {
        shown.clear();
        const auto screen = Open(0, {}, each.scheme);
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        // The scene has one colour element with a graphic, which is why a single expected colour
        // is compared below.
        ASSERT_EQ(shown[0].elementColors.size(), 1u);
        if (template_.empty()) {
            template_ = shown[0].elementColors;
        }
        const std::vector<Engine::Color> expected =
            each.coloured ? std::vector{kStoreSchemeColor} : template_;
        EXPECT_EQ(shown[0].elementColors, expected);
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

TEST_F(StoreChestInfoScreenTest, APaidPurchaseRunsAtOnceAShortOneAfterTheClose) {
    // Exactly the Money price; the Wood price of 0 needs nothing, so the player can pay.
    Give(Money, 60);
    auto screen = Open(0);
    ASSERT_TRUE(screen);
    // The back button waits for the opening, then closes without purchase.
    Loomwork::BackButtonPressedEventArgs early;
    // About 0.001 s of the opening has passed, so the press is suppressed instead of closing.
    screen->OnBackButtonPressed(early);
    // Five steps of 0.05 s cover the 0.2 s opening; the pop-up still being there shows that the
    // early press was not kept for later.
    StepFrames(5, 0.05f);
    ASSERT_TRUE(IsOpen());

    screen->Purchase();
    // The outline is shown within the press itself, before the delay starts, so no frame is
    // stepped first.
    EXPECT_TRUE(screen->SceneObject()
                    ->Transform()
                    .Find("Content/ChestInfoPurchase/PurchaseOutline")
                    ->SceneObject()
                    ->ActiveSelf());
    // 0.02 s passes the paid delay of 0.01 s while the closing motion is still under way.
    StepFrames(1, 0.02f);
    EXPECT_EQ(purchases, 1);
    StepFrames(20, 0.05f);
    EXPECT_FALSE(IsOpen());

    // The test's callback merely counts and takes no money, so the 60 has to be removed by hand to
    // reach the short path.
    CurrentSaveArea<ResourceStorageArea>()->RemoveResource("PlayerStorage", Money, 60, "test");
    screen = Open(0);
    StepFrames(5, 0.05f);
    screen->Purchase();
    // 0.15 s is still under the short delay of 0.2 s; the two steps further down bring it to 0.25
    // s, when the callback has run.
    StepFrames(3, 0.05f);
    EXPECT_EQ(purchases, 1);
    StepFrames(2, 0.05f);
    EXPECT_EQ(purchases, 2);
    StepFrames(10, 0.05f);
    ASSERT_FALSE(IsOpen());

    // After the full opening the back button closes the pop-up, and the total stays at 2 because
    // that close hands over no purchase.
    screen = Open(0);
    StepFrames(5, 0.05f);
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(20, 0.05f);
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(IsOpen());
}

}  // namespace store_chest_info_screen_test
}  // namespace Game
