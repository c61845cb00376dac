/*
 * Takes the bundle screen from the settings' bundle to the player's save against a test store. The
 * fixture listens to what the popup reports as shown and as given: the shown reports are kept
 * whole in `_reports`, while grants and the screen's answers go to `log` in the order they happen.
 * A test opens the screen with Show, taps its parts and lets the store answer. Limited showings
 * are set up in two ways, by writing them to the save directly and by running a StoreManager.
 */
#include "store/remote_offers/store_bundle_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "store/purchases/store_manager.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "store/remote_offers/remote_offer_popup.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace StoreBundleScreenTests {

using Loomwork::UI::UIScreenLayout;

// An outfit bundle of an outfit, a known and an unknown backpack, a pet (which the popup does not
// sell) and gold; its limited showings last two hours.
const std::string kSettings = R"({
    "_backpackSettings": {"_backpacks": [{"_id": "explorer_pack", "_capacityBonus": 15}]},
    "_iapSettings": {
        "_iapStoreLimitedBundleConfigs": [
            {"_type": "PunkOutfitPack", "_bundleTimes": [{"_delay": 0, "_duration": 7200}]}],
        "_iAPStoreSettings": {"_bundlesOutfit": [
            {"_offerId": "explorer_bundle", "_productId": "explorer_product",
             "_bundleType": "PunkOutfitPack",
             "_captionUpKey": "explorer_key", "_captionDownKey": "bundle_key",
             "_rewards": [{"_rewardType": "Outfit", "_id": "explorer_coat"},
                          {"_rewardType": "Bag", "_id": "explorer_pack", "_amount": 1},
                          {"_rewardType": "Bag", "_id": "lost_pack", "_amount": 1},
                          {"_rewardType": "Pet", "_id": "parrot"},
                          {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 50}]}]}}})";

class StoreBundleScreenTest : public Testing::BuildingsTest {
protected:
    StoreBundleScreenTest() {
        // 7990000 micros is 7.99; the popup is expected to show the catalogue's text, "$7.99".
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "explorer_product", "PriceMicros": 7990000,
                                    "CurrencyCode": "USD", "PriceText": "$7.99"}]})");
        Start(kSettings);
        Testing::InstallOfferScreens();
        // The caption of this bundle comes from its own two keys, the last two texts, and not from
        // the "Special" and "pack" texts.
        StartEnglishTexts({{"remote_offer_special_key", "Special"},
                           {"remote_offer_pack_key", "pack"},
                           {"explorer_key", "Explorer's"},
                           {"bundle_key", "bundle"}});
        Testing::AddShippedOfferScreen(StoreBundleScreen::SceneName);
        // Keeps a copy of the whole report, since the tests read several of its fields after the
        // popup has moved on.
        _shown = RemoteOfferFullScreenPopup::Shown().Subscribe(
            [this](const RemoteOfferPopupReport& shown) { _reports.push_back(shown); });
        _given = RemoteOfferFullScreenPopup::Given().Subscribe(
            [this](const std::string& id, const std::vector<std::string>& given, bool bundle) {
                // Builds one line per grant, such as "bundle explorer_bundle: outfit:explorer_coat
                // bag:explorer_pack Gold:50", so a bundle given twice would show as a second line.
                std::string text = (bundle ? "bundle " : "offer ") + id + ":";
                for (const std::string& each : given) {
                    text += " " + each;
                }
                log.push_back(text);
            });
    }

    void Show() {
        const IAPStoreBundleSettings* bundle =
            GameSettings::Get().IAPStoreSettings().GetBundleSettings(
                std::string("explorer_bundle"));
        // A failure here leaves this helper, not the test that called it; the test goes on to its
        // own checks of `_reports`.
        ASSERT_NE(bundle, nullptr);
        // The parameters hold the bundle by shared pointer and the lookup gives a plain one, so
        // the screen is handed a copy of its own.
        StoreBundleScreen::Show(
            StoreBundleScreen::Parameters{
                .BundleSettings = std::make_shared<const IAPStoreBundleSettings>(*bundle),
                .Source = "test"},
            [this](const StoreBundleScreen::Result& result) {
                log.push_back(result.Purchased ? "closed bought" : "closed unbought");
            });
        // Lets the screen load and the popup report before the test looks at either.
        StepFrames(3, 0.2f);
    }

    static Engine::Ref<Engine::SceneObject> Part(const char* name) {
        return Testing::OfferScreenPart<StoreBundleScreen>(name);
    }

    static void Tap(const char* name) { Testing::TapOfferScreenPart<StoreBundleScreen>(name); }

    Engine::ScopedTestFolders _folders;
    std::vector<std::string> log;
    std::vector<RemoteOfferPopupReport> _reports;
    // Both subscriptions are declared after `log` and `_reports`, so they are destroyed before the
    // vectors their handlers write to.
    Runtime::ScopedSubscription _shown;
    Runtime::ScopedSubscription _given;
};

TEST_F(StoreBundleScreenTest, APaidBundleGivesWhatItsTilesShowOnceAndClosesBought) {
    Show();
    ASSERT_EQ(_reports.size(), 1u);
    // A reference into the vector, which a further report could move; it is therefore read up to
    // the price and not used after the taps.
    const RemoteOfferPopupReport& shown = _reports.front();
    EXPECT_TRUE(shown.Bundle);
    EXPECT_EQ(shown.OfferId, "explorer_bundle");
    EXPECT_EQ(shown.Caption, "EXPLORER'S BUNDLE");
    EXPECT_EQ(shown.Timer, "");  // no showing of the limited bundle runs
    EXPECT_FALSE(Part("TimerZone")->ActiveSelf());
    // Five entries split over both grids; the unknown backpack and the pet make no tile.
    EXPECT_EQ(shown.Tiles, (std::vector<std::string>{"outfit explorer_coat (grid 2)",
                                                     "x1 explorer_pack +15 capacity (grid 2)",
                                                     "x50 Gold (grid 1)"}));
    EXPECT_EQ(shown.Price, "$7.99");
    // Checked before the buy button is tapped: showing the bundle is enough to make its backpack
    // known to the collection as new.
    EXPECT_TRUE(
        CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackNewInCollection("explorer_pack"));

    Tap("BuyButton");
    Tap("BuyButton");  // a second tap before the answer buys nothing more
    Testing::AnswerTheStore();
    StepFrames(3, 0.2f);
    EXPECT_EQ(Held(ResourceType::Gold), 50);
    EXPECT_TRUE(CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackOwned("explorer_pack"));
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_FALSE(UIScreenLayout::FindScreen<StoreBundleScreen>());
    // The grant lists the same three rewards as the tiles, without lost_pack and the parrot, and
    // comes before the screen's answer.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "bundle explorer_bundle: outfit:explorer_coat bag:explorer_pack Gold:50",
                       "closed bought"}));
}

TEST_F(StoreBundleScreenTest, ALimitedBundleOnShowCountsDownItsShowingAndAnUnpaidOneStaysOpen) {
    const auto offers = CurrentSaveArea<OffersArea>();
    offers->AddIAPTimeLimitedOffer(IAPStoreBundleType::PunkOutfitPack);
    // Sets the start back by 1800 s, so 5400 s of the 7200 s remain. The time the test itself
    // takes brings that just under an hour and a half, hence 29 minutes and not 30.
    offers->GetIAPTimeLimitedBundleData(IAPStoreBundleType::PunkOutfitPack)->startOfferTime =
        Runtime::DateTime::UtcNow().AddSeconds(-1800);
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    Show();
    // Reading the front of an empty vector is undefined, so the test stops here when no popup was
    // shown.
    ASSERT_FALSE(_reports.empty());
    EXPECT_TRUE(Part("TimerZone")->ActiveSelf());
    // An hour and some 29 minutes left of the two hours (the texts' keys untranslated here).
    EXPECT_EQ(_reports.front().Timer, "timer_hours_one_key timer_min_many_key");

    Tap("BuyButton");
    Testing::AnswerTheStore();
    StepFrames(2, 0.2f);
    EXPECT_EQ(Held(ResourceType::Gold), 0);
    ASSERT_TRUE(UIScreenLayout::FindScreen<StoreBundleScreen>());
    Tap("CloseButton");
    StepFrames(3, 0.2f);
    // The one line comes from the tap on CloseButton; the cancelled purchase leaves no grant and
    // does not close the screen.
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));
}

TEST_F(StoreBundleScreenTest, TheStoreManagerStartsAndEndsTheShowingAndTheEndClosesTheScreen) {
    const auto store = Engine::SceneObject::Create("StoreManager")->AddComponent<StoreManager>();
    std::vector<std::string> changes;
    // Subscribed before Init, because Init itself starts the showing and raises this event; a
    // later subscriber would miss "added 1".
    Runtime::ScopedSubscription added = store->LimitedOffersAdded.Subscribe(
        [&changes](StoreManager&, const std::vector<IAPStoreBundleType>& types) {
            changes.push_back("added " + std::to_string(types.size()));
        });
    Runtime::ScopedSubscription removed =
        store->LimitedOfferRemoved.Subscribe([&changes](StoreManager&, IAPStoreBundleType type) {
            changes.push_back("removed " + Runtime::EnumName(type));
        });
    store->Init();
    EXPECT_EQ(changes, std::vector<std::string>{"added 1"});
    Show();
    ASSERT_FALSE(_reports.empty());
    // The timer has a text, unlike that of a bundle with no showing, so the popup has found the
    // showing the manager started.
    EXPECT_FALSE(_reports.front().Timer.empty());

    // Two hours on, the store's next look ends the showing, which closes the open screen.
    services->deviceNow = services->deviceNow.AddHours(2);
    // The two hours equal the 7200 s of `_duration`, so the showing has run out. The eight frames
    // give the manager time to notice and the screen time to close.
    StepFrames(8, 0.2f);
    EXPECT_EQ(changes, (std::vector<std::string>{"added 1", "removed PunkOutfitPack"}));
    EXPECT_FALSE(UIScreenLayout::FindScreen<StoreBundleScreen>());
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));
    // The ended showing is gone from the save too, so looking it up gives null.
    EXPECT_EQ(CurrentSaveArea<OffersArea>()->GetIAPTimeLimitedBundleData(
                  IAPStoreBundleType::PunkOutfitPack),
              nullptr);
}

}  // namespace StoreBundleScreenTests
}  // namespace Game
