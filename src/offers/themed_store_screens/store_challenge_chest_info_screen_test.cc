/*
 * Opens the chest info pop-up from its shipped scene file over a small hand-written chest, item
 * and store setup, and checks what the player would see. The fixture prepares texts, component
 * types, the screen manager and the store service, and its opening helper shows a product by its
 * index and steps one tiny frame. Results are read in two ways: from the live screen and its scene
 * objects, and from the report that the pop-up raises when it opens, which the fixture collects.
 * Time moves only when a test steps frames, so the checks on purchases and closing depend on how
 * many frames were stepped before them.
 */
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screen_colors.h"
#include "island_screens/item_info_summary.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/shipped_store_look_test_support.h"
#include "offers/themed_store_screens/store_product_info.h"
#include "offers/themed_store_screens/store_screen_colors_test_support.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/facade_store_save_data.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"
#include "store/rewards/products_helper.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// A chest whose first slot gives 50 Wood or 20 to 50 Stone, whose second always 50 Wood.
constexpr const char* kChestInfoSettings = R"({"_rewardChestsSettings": {"_chests": [
    {"_id": "fair", "_slots": [
        {"_elements": [{"_weight": 1, "_resource": "Wood", "_amount": {"Min": 50, "Max": 50}},
                       {"_weight": 1, "_resource": "Stone", "_amount": {"Min": 20, "Max": 50}}]},
        {"_elements": [{"_weight": 1, "_resource": "Wood", "_amount": {"Min": 50, "Max": 50}}]}]},
    {"_id": "stones", "_slots": [
        {"_elements": [{"_weight": 1, "_resource": "Stone", "_amount": {"Min": 20, "Max": 50}}]}]}]},
    "_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "blade", "_type": "Weapon", "_minRarity": "Common", "_rarityBoosts": [
            {"_rarity": "Common", "_boost": {"_boostType": "AttackPowerBonus", "_valueToAdd": 2,
                                            "_valueToMul": 1}},
            {"_rarity": "Uncommon", "_boost": {"_boostType": "HealthBonus", "_valueToAdd": 9,
                                              "_valueToMul": 1}},
            {"_rarity": "Common", "_boost": {"_boostType": "ToolBonus", "_valueToAdd": 0,
                                            "_valueToMul": 1.05}}]},
        {"_id": "vest", "_type": "Armor", "_minRarity": "Common", "_rarityBoosts": [
            {"_rarity": "Common", "_boost": {"_boostType": "HealthBonus", "_valueToAdd": 8,
                                            "_valueToMul": 1}}]}],
        "_boostTypeDescriptor": [
            {"_type": "AttackPowerBonus", "_descriptionKey": "attack_key"},
            {"_type": "HealthBonus", "_descriptionKey": "health_key"},
            {"_type": "ToolBonus", "_descriptionKey": "tool_key", "_floatFormat": true}],
        "_rarityLevelCaps": [{"_type": "Common", "_value": 10}]},
    "_playerCharacterSettings": {
        "_weaponDescriptors": [{"_id": "blade", "_abilityAttackType": "FireRing"}],
        "_abilityAttackDescriptors": [{"_type": "FireRing"}]}})";

// Tests pick these products by position, so their order matters: 0 box, 1 stone_box, 2 pet, 3
// sword, 4 blade_box, 5 vest_box. A new product belongs at the end.
constexpr const char* kChestInfoStore = R"({"_storeDescriptors": [{"_id": "fair",
    "_mainStoreResource": "Money", "_productsSettings": [
    {"_id": "box", "_nameKey": "box_key", "_count": 3, "_chestId": "fair",
     "_prices": [{"_type": "Money", "_amount": 30}],
     "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}]},
    {"_id": "stone_box", "_count": 1, "_chestId": "stones", "_fakeRewardPreviews": ["Stone", "Gold"],
     "_prices": [{"_type": "Money", "_amount": 30}],
     "_rewards": [{"_rewardType": "Bag", "_id": "basket"}]},
    {"_id": "pet", "_rewards": [{"_rewardType": "Pet", "_id": "cat"}]},
    {"_id": "sword", "_rewards": [{"_rewardType": "Item", "_id": "wooden_sword"}]},
    {"_id": "blade_box", "_count": 1, "_chestId": "fair",
     "_rewards": [{"_rewardType": "Item", "_id": "blade"}]},
    {"_id": "vest_box", "_count": 1, "_chestId": "fair",
     "_rewards": [{"_rewardType": "Item", "_id": "vest"}]}]}]})";

// Googletest builds a new fixture for each test, so the counters, the collected reports and the
// store start afresh every time.
class StoreChallengeChestInfoScreenTest : public Testing::BuildingsTest {
protected:
    // The component types are registered before any screen opens, because the scene file is turned
    // into live components by their registered types. The settings come first, since the chests
    // and items that the store's products refer to by id are found there.
    StoreChallengeChestInfoScreenTest() {
        Start(kChestInfoSettings);
        // The {0} takes the number of purchases left.
        StartEnglishTexts({{"store_chest_info_left_key", "{0} left"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        Engine::ComponentTypes::Register<GameEventScreenColorElement>();
        // The item summary's views and its stat lines.
        RegisterItemInfoSummaryComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedRichTextUIModule>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The scene is registered under the screen's name, and the function builds its content
        // from the asset in the source tree, so a change to the shipped scene is tested here too.
        Engine::SceneManager::AddSceneToApplication(
            "StoreChallengeChestInfoScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "StoreChallengeChestInfoScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                // The screen component sits on the first root of the scene; a scene whose first
                // root lacks it would fail here.
                roots.front()->GetComponent<StoreChallengeChestInfoScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        // The store is filled before the service is initialised with it just below.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kChestInfoStore, Runtime::RecordRef(_store)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _store);
        // The report is only lent to the handler as a const reference, so a copy is kept for
        // checks made after the opening.
        _shown = StoreChestInfosShown().Subscribe(
            [this](const StoreChestInfoShown& each) { shown.push_back(each); });
    }

    // The index is not checked, so it must be from 0 to 5 for the store above.
    const StoreProduct& Product(int index) const {
        return _store.GetStoreDescriptor("fair")->ProductsSettings()[index];
    }

    Engine::Ref<StoreChallengeChestInfoScreen>
    Open(int index, std::optional<GameEventScreenColorSchemeData> colorScheme = std::nullopt,
         Engine::Ref<Engine::UI::Button> purchaseButton = {}) {
        // The callback only counts its runs and spends no resources, so a test that needs the
        // player to be short of Money has to take it away itself.
        StoreChallengeChestInfoScreen::Show({.StoreId = "fair",
                                             .Product = Product(index),
                                             .RewardChest = std::nullopt,
                                             .PurchaseCallback = [this] { ++purchases; },
                                             .ChestInfoDecor = {},
                                             .ChestInfoPurchaseButtonTemplate = purchaseButton,
                                             .ColorSchemeData = std::move(colorScheme)});
        // One millisecond is enough for the screen to be found, yet leaves its opening unfinished;
        // tests that tap or purchase step more frames first.
        StepFrames(1, 0.001f);
        // The result is null when no such screen is open, which is why the tests assert it before
        // use.
        return UIScreenLayout::FindScreen<StoreChallengeChestInfoScreen>();
    }

    // Counts how often the purchase callback ran.
    int purchases = 0;
    // Grows by one report for each opening and is not emptied between openings, so a test that
    // opens several times either clears it or reads the last entry.
    std::vector<StoreChestInfoShown> shown;

private:
    FacadeStoreSettings _store;
    Engine::Ref<FacadeStoreService> _service;
    // Declared last and so destroyed first: the subscription ends while the vector that its
    // handler fills still exists.
    Runtime::ScopedSubscription _shown;
};

TEST_F(StoreChallengeChestInfoScreenTest, TilesShowTheMostOrTheRangeTheChestHolds) {
    struct Case {
        ResourceType type;
        std::string chest;
        int viewElements;
        int amount;
    };

    // Wood always comes at least from the second slot; Stone only from the first, which may give
    // Wood instead; the chest holds no Gold; without a chest the icon stands bare.
    for (const Case& c : {Case{Wood, "fair", 519, 100}, Case{Stone, "stones", 519, 50},
                          Case{Gold, "fair", 5, 1}, Case{Wood, "", 5, 1}}) {
        // An amount of 1 is asked for each time, so a larger result must come from the chest. Wood
        // in "fair" gives 50 from each of the two slots, 100 at most; Stone in "stones" gives 50
        // at most; Gold, which "fair" lacks, keeps the 1.
        const StoreChestInfoTile tile =
            StoreChallengeChestInfoScreen::ResourceTile(c.type, 1, c.chest);
        EXPECT_EQ(tile.viewElements, c.viewElements) << c.chest;
        EXPECT_EQ(tile.amount, c.amount) << c.chest;
    }
    // The least is counted over the slots: Wood may miss the first slot but gets 50 from the
    // second, Stone may miss its only slot in "fair" and falls to 0, while the single slot of
    // "stones" always gives at least 20.
    EXPECT_EQ(ProductsHelper::GetChestMinMaxResource("fair", Wood).min, 50);
    EXPECT_EQ(ProductsHelper::GetChestMinMaxResource("fair", Stone).min, 0);
    EXPECT_EQ(ProductsHelper::GetChestMinMaxResource("stones", Stone).min, 20);
    // No chest has this id in the settings, and an unknown chest gives the bare icon just as an
    // empty id does.
    EXPECT_EQ(StoreChallengeChestInfoScreen::ResourceTile(Wood, 1, "wood_only").viewElements, 5);

    const auto screen = Open(0);
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    // The product can be bought 3 times and nothing has been bought yet.
    EXPECT_EQ(shown[0].left, 3);
    EXPECT_EQ(shown[0].prices, "Money 30");
    // Wood is in both slots of the chest and still gets a single tile.
    ASSERT_EQ(screen->Tiles().size(), 2u);
    EXPECT_EQ(screen->Tiles()[0].resource, Wood);
    EXPECT_EQ(screen->Tiles()[1].resource, Stone);
}

TEST_F(StoreChallengeChestInfoScreenTest, FakePreviewsReplaceTheContentsAndAWonPrizeDims) {
    // The service hands out a pointer to its own record, so the change made here, before the
    // opening, is what the pop-up finds.
    StoreProductPurchaseData* record =
        FacadeStoreService::Instance()->GetProductData("fair", "stone_box");
    record->IsMainPurchased = true;
    const auto screen = Open(1);
    ASSERT_TRUE(screen);
    // The chest "stones" holds Stone alone, so the second tile can only come from the product's
    // fake previews. Stone still shows its range of 20 to 50 because the chest holds it, and Gold
    // stays a bare icon.
    ASSERT_EQ(screen->Tiles().size(), 2u);
    EXPECT_EQ(screen->Tiles()[0].resource, Stone);
    EXPECT_EQ(screen->Tiles()[0].viewElements, 519);
    EXPECT_EQ(screen->Tiles()[1].resource, Gold);
    EXPECT_EQ(screen->Tiles()[1].viewElements, 5);
    EXPECT_TRUE(shown[0].mainPurchased);
    const auto content = screen->SceneObject()->Transform().Find("Content");
    EXPECT_TRUE(content->Find("PurchasedLabel")->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(content->Find("Preview2D/MainRewardIcon")
                        ->SceneObject()
                        ->GetComponent<Engine::UI::Image>()
                        ->Color()
                        .a,
                    0.44f);
}

TEST_F(StoreChallengeChestInfoScreenTest, TheStoresSchemeColoursThePopUpsColourElements) {
    // Without a scheme the pop-up keeps its colours and reports none; a scheme colours only the
    // elements of its groups.
    for (const StoreSchemeCase& each : StoreSchemeCases("Preview", "ChestInfoPopup")) {
        // Dropping the earlier reports lets the size check below count this opening alone.
        shown.clear();
        const auto screen = Open(0, each.scheme);
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        ExpectStoreSchemeColours(shown[0].elementColors, each);
        screen->Close();
        // One second in all lets the closing finish, so the next round finds its own new screen
        // and not the one going away.
        StepFrames(20, 0.05f);
    }
}

TEST_F(StoreChallengeChestInfoScreenTest, APaidPurchaseRunsAtOnceAShortOneAfterTheClose) {
    // Exactly the price of the box, so the first purchase can be paid for.
    Give(Money, 30);
    auto screen = Open(0);
    ASSERT_TRUE(screen);
    // The back button waits for the opening.
    Loomwork::BackButtonPressedEventArgs early;
    // Only a millisecond has passed since the opening began, so this press must be ignored; the
    // screen is still there a quarter of a second later.
    screen->OnBackButtonPressed(early);
    StepFrames(5, 0.05f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<StoreChallengeChestInfoScreen>());

    screen->Purchase();
    // A single short frame is enough for the callback when the player can pay, well before the
    // pop-up has gone.
    StepFrames(1, 0.02f);
    EXPECT_EQ(purchases, 1);
    StepFrames(20, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<StoreChallengeChestInfoScreen>());

    // The purchase above took nothing, so the 30 Money is still there and has to be removed for
    // the player to be short.
    CurrentSaveArea<ResourceStorageArea>()->RemoveResource("PlayerStorage", Money, 30, "test");
    screen = Open(0);
    StepFrames(5, 0.05f);
    screen->Purchase();
    // After 0.15 seconds the callback must still be waiting for the close; after 0.25 seconds in
    // all, two frames further on, it must have run.
    StepFrames(3, 0.05f);
    EXPECT_EQ(purchases, 1);
    StepFrames(2, 0.05f);
    EXPECT_EQ(purchases, 2);
    StepFrames(10, 0.05f);
    ASSERT_FALSE(UIScreenLayout::FindScreen<StoreChallengeChestInfoScreen>());

    screen = Open(0);
    StepFrames(5, 0.05f);
    // Closing without a purchase must leave the count at 2, even after a full second.
    screen->Close();
    StepFrames(20, 0.05f);
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(UIScreenLayout::FindScreen<StoreChallengeChestInfoScreen>());
}

// The fair's look gives its own purchase button: it stands where the pop-up's stood, which
// hides, shows the prices, and its tap purchases with its own outline as the feedback.
TEST_F(StoreChallengeChestInfoScreenTest, TheStoresPurchaseButtonStandsInForThePopUpsOwn) {
    // The look owns the button template that is passed to the pop-up, so it is kept until the end
    // of the test and destroyed there by hand.
    const auto look = ShippedVillageFairLook();
    // With the price in hand, the tap below runs the callback at once instead of after the close.
    Give(Money, 30);
    const auto screen = Open(0, std::nullopt,
                             look->GetComponent<FacadeStoreViewSettings>()
                                 ->ViewSettings()
                                 .chestInfoPurchaseButtonTemplate);
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    // The report names the button by its scene object's name.
    EXPECT_EQ(shown[0].purchaseButton, "FairChestBuy");
    // The pop-up's own button is only switched off, not removed, so it can still be found and its
    // position compared.
    const Engine::Transform* own = screen->Transform().Find("Content/ChestInfoPurchase");
    const Engine::Transform* store = screen->Transform().Find("Content/FairChestBuy");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(own->SceneObject()->ActiveSelf());
    EXPECT_TRUE(store->SceneObject()->ActiveInHierarchy());
    EXPECT_NEAR(Engine::Vector3::Distance(store->Position(), own->Position()), 0, 1e-3f);
    // The button's text carries the bare amount, while the report writes the same price as "Money
    // 30".
    EXPECT_EQ(store->Find("Prices")->SceneObject()->GetComponent<Engine::UI::UIText>()->Text(),
              "30");
    // The opening has to be over before the button is tapped.
    StepFrames(5, 0.05f);
    // Raising the click itself, instead of calling the screen's purchase method, proves that the
    // copied button is wired to the screen.
    store->SceneObject()->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    // No frame has been stepped since the tap, so the outline must appear within the click itself.
    EXPECT_TRUE(store->Find("PurchaseOutline")->SceneObject()->ActiveSelf());
    StepFrames(1, 0.02f);
    EXPECT_EQ(purchases, 1);
    StepFrames(20, 0.05f);
    Engine::Object::Destroy(look.Get());
}

// The answer has three values: true shows the info button, false hides it, and an empty one leaves
// the card as it is. The pet has neither a chest nor equipment and is hidden, while the sword
// shows the button without any chest, for being an item.
TEST_F(StoreChallengeChestInfoScreenTest, TheInfoButtonShowsForChestsAndEquipment) {
    // A chest product with a resource first keeps the card's look; a bag first shows it.
    EXPECT_EQ(StoreProductInfo::VisibilityFor(Product(0)), std::nullopt);
    EXPECT_EQ(StoreProductInfo::VisibilityFor(Product(1)), std::optional<bool>(true));
    EXPECT_EQ(StoreProductInfo::VisibilityFor(Product(2)), std::optional<bool>(false));
    EXPECT_EQ(StoreProductInfo::VisibilityFor(Product(3)), std::optional<bool>(true));
}

TEST_F(StoreChallengeChestInfoScreenTest, AnEquipmentMainRewardShowsItsAbilityAndCommonStats) {
    // The weapon's ability line, then its Common boosts in their order without a sign; an armour
    // has no ability; a resource main reward hides the summary.
    struct Case {
        int product;
        bool shown;
        std::string ability;
        std::vector<std::string> stats;
    };

    // The blade's Uncommon health boost of 9 must not appear among its stats. Its tool boost
    // multiplies by 1.05 and is shown in the float format, as the 5% above the plain value; the
    // attack boost shows the 2 that it adds.
    const std::vector<Case> cases = {
        {4, true, "firering_abname_key", {"attack_key 2", "tool_key 5%"}},
        {5, true, "", {"health_key 8"}},
        {0, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Product(c.product).Id());
        const Engine::Ref<StoreChallengeChestInfoScreen> screen = Open(c.product);
        ASSERT_TRUE(screen);
        // This refers to a member of the screen, so it is used only before the screen closes.
        const Engine::Ref<ItemInfoSummary>& summary = screen->ItemSummary();
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->SceneObject()->ActiveSelf(), c.shown);
        // The report carries a summary only when the pop-up shows one. The last entry is read
        // because the reports of earlier cases are still in the list.
        EXPECT_EQ(static_cast<bool>(shown.back().itemSummary), c.shown);
        if (c.shown) {
            const bool hasAbility = !c.ability.empty();
            EXPECT_EQ(summary->Ability()->SceneObject()->ActiveSelf(), hasAbility);
            // A hidden ability line has no title worth checking, so the key is compared only for
            // the weapon.
            if (hasAbility) {
                EXPECT_EQ(summary->Ability()->Title()->Key(), c.ability);
            }
            std::vector<std::string> stats;
            for (int index = 0; index < summary->StatList()->Count(); ++index) {
                const StatView& view = *(*summary->StatList())[index];
                // Key and value are joined, as in "attack_key 2", so that one comparison covers
                // texts, values, order and count.
                stats.push_back(view.DescriptionKey() + " " + view.Description());
            }
            EXPECT_EQ(stats, c.stats);
        }
        screen->Close();
        StepFrames(20, 0.05f);
    }
}

// The blade fills the summary with an ability and two stats first, so the empty result shows that
// a null product clears what was there before.
TEST_F(StoreChallengeChestInfoScreenTest, AnItemSummaryWithoutAProductShowsNothing) {
    const Engine::Ref<StoreChallengeChestInfoScreen> screen = Open(4);
    ASSERT_TRUE(screen);
    const Engine::Ref<ItemInfoSummary>& summary = screen->ItemSummary();
    summary->Init(nullptr);
    EXPECT_FALSE(summary->Ability()->SceneObject()->ActiveSelf());
    EXPECT_EQ(summary->StatList()->Count(), 0);
}

}  // namespace
}  // namespace Game
