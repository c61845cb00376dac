/*
 * Drives the screen that sells an extra upgrade slot, with the store's answer set by the test. The
 * fixture writes a product catalogue, starts the game with settings that leave room for one more
 * slot and loads the screen's scene. Tests then open the screen, raise button clicks and step
 * frames so that tweens and store answers can play out. Outcomes are read from the save's slot
 * count, the store's pending orders and the number of close callbacks.
 */
#include "island_screens/purchase_upgrade_slot_screen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace PurchaseUpgradeSlotScreenTests {

using Loomwork::UI::UIScreenLayout;

// A base rather than a member: bases are built in the order listed, so the folders exist before
// BuildingsTest is constructed and outlast its destructor.
struct SlotStoreFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped screen over a store that sells the slot, with one slot of two.
class PurchaseUpgradeSlotScreenTest : private SlotStoreFolders, public Testing::BuildingsTest {
protected:
    PurchaseUpgradeSlotScreenTest() {
        // PriceMicros counts millionths, so 2990000 is 2.99; the screen is expected to show
        // PriceText as written.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "upgrade_slot", "PriceMicros": 2990000,
                                    "CurrencyCode": "USD", "PriceText": "$2.99"}]})");
        Start(R"({"_upgradeSettings": {"_enableUpgradeSlots": true,
            "_initialUpgradeSlotCount": 1, "_maxUpgradeSlotCount": 2}})");
        Engine::Tweens::Install();
        Testing::RegisterIslandScreenSceneTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<PurchaseUpgradeSlotScreen>("PurchaseUpgradeSlotScreen");
    }

    // Steps 10 frames of 0.05 s, half a second, before looking the screen up. The result is empty
    // if the screen did not open, so callers assert it.
    Engine::Ref<PurchaseUpgradeSlotScreen> Open() {
        PurchaseUpgradeSlotScreen::Show([this](const auto&) { ++closed; });
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the calling test. The 20 frames give a
    // full second for the answer and the closing.
    void Press(const std::string& name) {
        const auto button = Testing::ShownButton(name);
        ASSERT_TRUE(button) << name;
        button->OnClick.Raise();
        StepFrames(20, 0.05f);
    }

    // Counts bought slots only, so it starts at 0 although the settings grant one slot.
    int Slots() const { return AreaOf<PurchasesArea>(*save).AdditionalUpgradeSlotCount(); }

    int closed = 0;
};

// A paid purchase adds one slot, ends the order and closes the screen; a cancelled one changes
// nothing and leaves it open.
TEST_F(PurchaseUpgradeSlotScreenTest, APaidPurchaseAddsOneSlotAndCloses) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->PriceText(), "$2.99");
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    Press("SlotPurchase");
    EXPECT_EQ(Slots(), 0);
    EXPECT_TRUE(UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>());

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    Press("SlotPurchase");
    EXPECT_EQ(Slots(), 1);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_FALSE(UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>());
    EXPECT_EQ(closed, 1);
}

// The close button and the shade close the screen once, buying nothing.
TEST_F(PurchaseUpgradeSlotScreenTest, CloseAndTheShadeCloseWithoutBuying) {
    // The screen is opened afresh for each button, so one close per pass makes 2 in the end.
    for (const char* button : {"SlotClose", "SlotShade"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Open());
        Press(button);
        EXPECT_FALSE(UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>());
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Slots(), 0);
}

// A purchase paid after the screen closed still gives its slot, by the order's record.
TEST_F(PurchaseUpgradeSlotScreenTest, APurchasePaidAfterTheCloseStillGivesItsSlot) {
    ASSERT_TRUE(Open());
    // Both clicks are raised with no frame between them, so the close is requested before any
    // frame can carry the purchase further.
    Testing::ShownButton("SlotPurchase")->OnClick.Raise();
    Testing::ShownButton("SlotClose")->OnClick.Raise();
    StepFrames(20, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>());
    EXPECT_EQ(Slots(), 1);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
}

}  // namespace PurchaseUpgradeSlotScreenTests
}  // namespace Game
