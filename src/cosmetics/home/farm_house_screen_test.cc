/*
 * Opens the farm house's screen in stepped frames and checks what the player would see and what
 * the save holds afterwards. The fixture starts the screens from JSON settings, `Open` shows the
 * screen, and `Rows` turns its rows into short texts that the tests compare whole. Purchases go
 * through the price buttons of the rows, and their outcome is read from the resources held, the
 * purchases in the save and the entries in `trace`. The shortage hint is played by the tests
 * themselves, which raise its shown and hidden events on `buildings`.
 */
#include "cosmetics/home/farm_house_screen.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/upgrade_element.h"
#include "cosmetics/home/home_component_types.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using T = ResourceType;

// Two cow sheds (the second without a price), a beehive and a factory of another kind.
const std::string kFarmHouseSettings = R"({
    "_resourceFactoryAndMineSettings": {"_dedicatedFactories": [
        {"_productId": "CowShed", "_recieverId": "Level_CowShed",
         "_upgradeType": "MilkFactoryCapacity"},
        {"_productId": "BigCowShed", "_recieverId": "Level_BigCowShed",
         "_upgradeType": "MilkFactoryCapacity"},
        {"_productId": "BeeHive", "_recieverId": "Level_BeeHive",
         "_upgradeType": "HoneyFactoryCapacity"},
        {"_productId": "Plankmill", "_recieverId": "Level_Plankmill",
         "_upgradeType": "SawmillCapacity"}]},
    "_productsSettings": {"_priceDescriptorsOverrides": [
        {"_id": "CowShed", "_price": [{"_type": "Wood", "_count": 5}, {"_type": "Stone", "_count": 9}]},
        {"_id": "BeeHive", "_price": [{"_type": "Stone", "_count": 20}]}]}})";

// Starts with the sample settings above; a test that needs other settings calls `Restart`, which
// repeats the whole setup with them.
class FarmHouseScreenTest : public Testing::BuildingScreensTest {
protected:
    FarmHouseScreenTest() { Restart(kFarmHouseSettings); }

    // The component types come before the shipped scene, so they are known by the time the scene
    // is opened.
    void Restart(const std::string& settings) {
        StartScreens(settings);
        RegisterHomeComponentTypes();
        // The home's own registration does not cover this button module, so the fixture adds it.
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<FarmHouseScreen>("FarmHouseScreen");
    }

    // Four frames of 0.1 s give the screen time to load. The result is empty when no screen is
    // found, so callers assert it before use.
    Engine::Ref<FarmHouseScreen> Open() {
        FarmHouseScreen::Show();
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<FarmHouseScreen>();
    }

    // Closing takes frames too: half a second passes here so that a following `Open` does not find
    // the old screen.
    static void CloseAndWait(FarmHouseScreen& screen) {
        screen.Close();
        StepFrames(5, 0.1f);
    }

    // Takes the receiver's id, such as "Level_CowShed", not the product's id "CowShed".
    bool Bought(const std::string& receiver) {
        return SaveArea<PurchasesArea>(save)->IsProductPurchased(receiver);
    }

    // Each row as the player finds it: its product, lock and price, or its upgrade once bought.
    static std::vector<std::string> Rows(const FarmHouseScreen& screen) {
        std::vector<std::string> rows;
        for (const FarmHouseScreen::Row& row : screen.Rows()) {
            const FarmHousePurchaseView& view = *row.purchase;
            std::string text = view.Descriptor().ProductId();
            // The upgrade's object decides which of the two forms a row has; the purchase view
            // must then be hidden, so a row never shows both.
            if (row.upgrade->SceneObject()->ActiveSelf()) {
                text += " upgrade " + std::to_string(row.upgrade->CurrentLevel());
                EXPECT_FALSE(view.SceneObject()->ActiveSelf());
            } else {
                // A locked shed at 5 Wood reads "CowShed locked 5 Wood"; once unlocked, the middle
                // part is empty and the text is like "BigCowShed 1000 Gold".
                text += std::string(view.IsUnlocked() ? "" : " locked") + " "
                        + std::to_string(view.PriceButton()->Amount()) + " "
                        + Runtime::EnumName(view.PriceButton()->ResourceType());
            }
            rows.push_back(text);
        }
        return rows;
    }

    // The canvas group whose alpha and interactability tell whether the screen is hidden. The
    // scene must have a child named "Panel".
    static Engine::Ref<Engine::UI::CanvasGroup> Panel(const FarmHouseScreen& screen) {
        return screen.Transform()
            .Find("Panel")
            ->SceneObject()
            ->GetComponent<Engine::UI::CanvasGroup>();
    }
};

TEST_F(FarmHouseScreenTest, EachFactoryOfTheThreeKindsHasARowUnderItsTabPricedByItsProduct) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // The plank mill is of none of the three kinds; the big shed has no price: 1000 Gold.
    EXPECT_THAT(Rows(*screen), ElementsAre("CowShed locked 5 Wood", "BigCowShed locked 1000 Gold",
                                           "BeeHive locked 20 Stone"));
    const auto cows = screen->ContentOf(UpgradeType::MilkFactoryCapacity);
    const auto bees = screen->ContentOf(UpgradeType::HoneyFactoryCapacity);
    // Both cow sheds share one page, since the page follows the upgrade type and not the product.
    // The next check takes the upgrade of the bee row, so both halves of a row are covered.
    EXPECT_EQ(screen->Rows()[1].purchase->Transform().Parent(), &cows->Transform());
    EXPECT_EQ(screen->Rows()[2].upgrade->Transform().Parent(), &bees->Transform());
    // The lock is separate from the state: this row reads as locked and is still in Buy.
    EXPECT_EQ(screen->Rows()[0].purchase->CurrentState(), FarmHousePurchaseView::State::Buy);

    // The first tab is open; another tab's press opens its page instead.
    EXPECT_TRUE(cows->ActiveInHierarchy());
    EXPECT_FALSE(bees->ActiveInHierarchy());
    Tap("BeesTab");
    EXPECT_FALSE(cows->ActiveInHierarchy());
    EXPECT_TRUE(bees->ActiveInHierarchy());
    // The pressed tab, second of the three, stands at 0, and its neighbours 12 lower.
    std::vector<float> heights;
    for (const auto& tab : screen->Tabs()) {
        heights.push_back(tab->Transform().LocalPosition().y);
    }
    EXPECT_THAT(heights, ElementsAre(-12, 0, -12));
}

TEST_F(FarmHouseScreenTest, ABoughtFactoryGivesWayToItsUpgradeAndUnlocksItsKindAtTheNextOpening) {
    // The shed costs 5 Wood, so 2 of the 7 must be left after the purchase.
    Give(T::Wood, 7);
    auto screen = Open();
    ASSERT_TRUE(screen);
    screen->Rows()[0].purchase->PriceButton()->Press();
    EXPECT_EQ(Held(T::Wood), 2);
    EXPECT_TRUE(Bought("Level_CowShed"));
    // Bought for good: a reverted force purchase keeps it.
    SaveArea<PurchasesArea>(save)->RevertProductPurchaseForce("CowShed", "Level_CowShed", false);
    EXPECT_TRUE(Bought("Level_CowShed"));
    // The other shed stays locked while the screen stays open.
    EXPECT_THAT(Rows(*screen), ElementsAre("CowShed upgrade 1", "BigCowShed locked 1000 Gold",
                                           "BeeHive locked 20 Stone"));
    CloseAndWait(*screen);

    // Only a new opening reads the locks again: the big shed shares its upgrade type with the
    // bought one and opens, while the beehive is of another kind and stays locked.
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_THAT(Rows(*screen), ElementsAre("CowShed upgrade 1", "BigCowShed 1000 Gold",
                                           "BeeHive locked 20 Stone"));
}

TEST_F(FarmHouseScreenTest, ShortOfThePriceTheHintHidesTheScreenUntilItIsOver) {
    // One short of the beehive's 20 Stone, which is the 1 in the traced hint.
    Give(T::Stone, 19);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Panel(*screen)->Interactable());
    screen->Rows()[2].purchase->PriceButton()->Press();
    EXPECT_EQ(Held(T::Stone), 19);
    EXPECT_FALSE(Bought("Level_BeeHive"));
    EXPECT_THAT(*trace, Contains("not enough Stone 1 Farm_house"));

    // Half a second passes after each event before the panel is checked, so a gradual change has
    // time to finish.
    buildings->notEnoughShown(true);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Panel(*screen)->Interactable());
    EXPECT_EQ(Panel(*screen)->Alpha(), 0);
    buildings->notEnoughHidden(true);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(Panel(*screen)->Interactable());
    // The failed purchase leaves the rows as they were, with prices and locks unchanged.
    EXPECT_THAT(Rows(*screen), ElementsAre("CowShed locked 5 Wood", "BigCowShed locked 1000 Gold",
                                           "BeeHive locked 20 Stone"));
}

TEST_F(FarmHouseScreenTest, TheScreenClosesOnceAndAHintEndingLaterChangesNothing) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    screen->Rows()[2].purchase->PriceButton()->Press();
    // No frame is stepped from here until the hint has ended, so its end arrives right after the
    // two closes.
    buildings->notEnoughShown(true);
    // Closed during the hint, as the hero leaves the zone; a second close does nothing.
    screen->Close();
    screen->Close();
    buildings->notEnoughHidden(true);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<FarmHouseScreen>());
}

TEST_F(FarmHouseScreenTest, WithoutDedicatedFactoriesTheScreenCloses) {
    // Empty settings leave no factory to list; the screen must go away by itself, and no purchase
    // row may stay behind.
    Restart("{}");
    FarmHouseScreen::Show();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<FarmHouseScreen>());
    EXPECT_THAT(Engine::FindObjectsByType<FarmHousePurchaseView>(), IsEmpty());
}

}  // namespace
}  // namespace Game
