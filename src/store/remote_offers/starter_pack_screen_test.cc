/*
 * Takes the starter-pack screen from opening to answer against a test store and a test save. The
 * fixture writes a one-product catalogue, starts the game on kSettings and records in `log` what
 * the popup shows and how the screen closes. A test opens the screen with Show, taps its parts by
 * name, lets the store reply through AnswerTheStore and then compares save, orders and log. The
 * mission has to be completed before Show, or the pack is not on sale.
 */
#include "store/remote_offers/starter_pack_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/store_area.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "store/remote_offers/remote_offer_popup.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace StarterPackScreenTests {

using Loomwork::UI::UIScreenLayout;

// A starter pack on sale after the mission "first", of a backpack and gold; its bundle names no
// kind, which the screen supplies.
const std::string kSettings = R"({
    "_backpackSettings": {"_backpacks": [{"_id": "travel_pack", "_capacityBonus": 12}]},
    "_iapSettings": {"_starterPackSettings": {
        "_isEnabled": true, "_activationMission": "first",
        "_bundle": {"_offerId": "starter_pack", "_productId": "starter_product",
                    "_captionUpKey": "starter_key", "_captionDownKey": "pack_key",
                    "_rewards": [{"_rewardType": "Bag", "_id": "travel_pack", "_amount": 1},
                                 {"_rewardType": "Resource", "_resourceType": "Gold",
                                  "_amount": 100}]}}}})";

class StarterPackScreenTest : public Testing::BuildingsTest {
protected:
    StarterPackScreenTest() {
        // The file is in place before Start runs. The price of 2990000 micros is 2.99, while the
        // popup is expected to show the catalogue's own text, "$2.99".
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "starter_product", "PriceMicros": 2990000,
                                    "CurrencyCode": "USD", "PriceText": "$2.99"}]})");
        Start(kSettings);
        Testing::InstallOfferScreens();
        StartEnglishTexts({{"starter_key", "Starter"}, {"pack_key", "pack"}});
        Testing::AddShippedOfferScreen(StarterPackScreen::SceneName);
        // The handler writes to `log` through `this`, so the fixture keeps the subscription as a
        // member for its own lifetime.
        _shown = RemoteOfferFullScreenPopup::Shown().Subscribe(
            [this](const RemoteOfferPopupReport& shown) {
                // Gives one line per popup, such as: shown starter_pack "STARTER PACK" for $2.99.
                // The caption is the texts of the two caption keys, joined and in capitals.
                log.push_back("shown " + shown.OfferId + " \"" + shown.Caption + "\" for "
                              + shown.Price);
            });
    }

    void Show() {
        StarterPackScreen::Show(
            StarterPackScreen::Parameters{.ActionSource = "test",
                                          .ActionInitiator = ActionInitiator::User},
            [this](const StarterPackScreen::Result& result) {
                log.push_back(result.Bought ? "closed bought" : "closed unbought");
            });
        // Three frames are enough both for a popup to report itself and for a pack not on sale to
        // close, so a test can read the log right after Show.
        StepFrames(3, 0.2f);
    }

    static void Tap(const char* name) { Testing::TapOfferScreenPart<StarterPackScreen>(name); }

    // Completes the mission that `_activationMission` names in kSettings.
    static void CompleteTheMission() {
        CurrentSaveArea<MissionsArea>()->SetMissionCompleted("first");
    }

    // Reads the mark in the save, apart from the screen's own answer in `log`, so that a test
    // checks the two independently.
    static bool Bought() { return CurrentSaveArea<StoreArea>()->StarterPackPurchased(); }

    static bool OwnsThePack() {
        return CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackOwned("travel_pack");
    }

    // Built before the constructor's body, so the test folders exist when the catalogue is written
    // there.
    Engine::ScopedTestFolders _folders;
    std::vector<std::string> log;
    // Declared after `log`, hence destroyed before it: the handler cannot outlive the vector it
    // writes to.
    Runtime::ScopedSubscription _shown;
};

TEST_F(StarterPackScreenTest, APaidPackIsMarkedBoughtGivenOnceAndClosesBought) {
    CompleteTheMission();
    Show();
    Tap("BuyButton");
    Tap("BuyButton");  // a second tap before the answer buys nothing more
    // The store's answer waits for this call, which leaves room for the second tap above.
    Testing::AnswerTheStore();
    StepFrames(3, 0.2f);
    EXPECT_TRUE(Bought());
    EXPECT_EQ(CurrentSaveArea<StoreArea>()->StarterPackChestIndex(), 0);
    // One bundle's worth of gold; a second purchase would have made it 200.
    EXPECT_EQ(Held(ResourceType::Gold), 100);
    EXPECT_TRUE(OwnsThePack());
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_FALSE(UIScreenLayout::FindScreen<StarterPackScreen>());
    EXPECT_EQ(log, (std::vector<std::string>{"shown starter_pack \"STARTER PACK\" for $2.99",
                                             "closed bought"}));

    // Sold once: the next opening closes unbought and shows nothing.
    log.clear();
    Show();
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));
}

TEST_F(StarterPackScreenTest, AnOrderLostAsTheGameDiesIsRecoveredAsAStarterPackOnce) {
    CompleteTheMission();
    // With this answer the order stays pending: the pack is neither marked nor given until the
    // recovery below.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    Show();
    Tap("BuyButton");
    Testing::AnswerTheStore();
    EXPECT_FALSE(Bought());
    EXPECT_EQ(Held(ResourceType::Gold), 0);
    ASSERT_EQ(Sdk::InAppStore::PendingOrders().size(), 1u);

    // The record bound to the order marks the pack bought, as the popup does.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 1);
    EXPECT_TRUE(Bought());
    EXPECT_EQ(Held(ResourceType::Gold), 100);
    EXPECT_TRUE(OwnsThePack());
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_EQ(Held(ResourceType::Gold), 100);
}

TEST_F(StarterPackScreenTest, AnUnpaidPackStaysOpenAndAPackNotOnSaleClosesUnbought) {
    Show();  // its mission not done yet
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));

    log.clear();
    CompleteTheMission();
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    Show();
    Tap("BuyButton");
    Testing::AnswerTheStore();
    StepFrames(2, 0.2f);
    EXPECT_FALSE(Bought());
    EXPECT_EQ(Held(ResourceType::Gold), 0);
    // Asserted, since the tap on CloseButton needs an open screen.
    ASSERT_TRUE(UIScreenLayout::FindScreen<StarterPackScreen>());
    Tap("CloseButton");
    StepFrames(3, 0.2f);
    // The log was cleared after the first opening, so both lines belong to the second one; the
    // cancelled purchase adds none of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"shown starter_pack \"STARTER PACK\" for $2.99",
                                             "closed unbought"}));
}

}  // namespace StarterPackScreenTests
}  // namespace Game
