/*
 * Checks the store catalogue and the bundle helper against settings written as JSON and a
 * recording save. The fixture installs the settings, the save provider and the services before
 * each test, and the helper then reads them through the process-wide accessors. The starter pack
 * test replaces all three for each of its cases. Lookups are compared by offer id, with "none"
 * standing for a null result.
 */
#include "store/helpers/bundle_offers_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"

namespace Game {
namespace BundleOffersHelperTests {

// A plain bundle that also names the lantern pack, then two outfit bundles that both hold it:
// the lookups read only the outfit bundles, first match first.
const std::string kSettings = R"({"_iapSettings": {"_iAPStoreSettings": {
    "_bundles": [
        {"_offerId": "gems", "_productId": "gems_pack", "_bundleType": "GemsPack",
         "_rewards": [{"_rewardType": "Bag", "_id": "lantern_pack"}]}],
    "_bundlesOutfit": [
        {"_offerId": "punk", "_productId": "punk_pack", "_bundleType": "PunkOutfitPack",
         "_colorType": "BundlePurple", "_captionUpKey": "punk_up", "_captionDownKey": "punk_down",
         "_rewards": [{"_rewardType": "Outfit", "_id": "punk_jacket"},
                      {"_rewardType": "Bag", "_id": "lantern_pack", "_amount": 1},
                      {"_rewardType": "Bag", "_id": "satchel", "_amount": 1},
                      {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 50}]},
        {"_offerId": "pink", "_productId": "pink_pack", "_bundleType": "PinkOutfitPack",
         "_rewards": [{"_rewardType": "Bag", "_id": "lantern_pack"},
                      {"_rewardType": "Outfit", "_id": "Punk_Jacket"}]}]}}})";

// The reset is a base class, so it is constructed before the folders, provider and services and
// destroyed after them.
class BundleOffersHelperTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    BundleOffersHelperTest() {
        Testing::InstallSettings(kSettings);
        Game::Testing::InstallSaveProvider(_provider);
        GameSaveServices::SetCurrent(_services);
    }

    // Turns a null result into "none", so the tables can expect a miss as plain text and a failure
    // prints the offer's id.
    static std::string OfferOf(const IAPStoreBundleSettings* bundle) {
        return bundle ? bundle->offerId : "none";
    }

    // Declared first, so the folders are set up before the provider and the services and outlast
    // them.
    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
};

TEST_F(BundleOffersHelperTest, TheCatalogueReadsItsBundlesAndFindsThemByKindAndOffer) {
    const IAPStoreSettings& store = GameSettings::Get().IAPStoreSettings();
    const IAPStoreBundleSettings* punk =
        store.GetBundleSettings(IAPStoreBundleType::PunkOutfitPack);
    // Fatal, because the lines below dereference the pointer; the size is asserted for the same
    // reason before the fourth reward is read.
    ASSERT_NE(punk, nullptr);
    EXPECT_EQ(punk->productId, "punk_pack");
    EXPECT_EQ(punk->colorType, IAPStoreColorType::BundlePurple);
    EXPECT_EQ(punk->captionUpKey, "punk_up");
    EXPECT_EQ(punk->captionDownKey, "punk_down");
    ASSERT_EQ(punk->rewards.size(), 4u);
    EXPECT_EQ(punk->rewards[3].ResourceType, ResourceType::Gold);
    EXPECT_EQ(punk->rewards[3].Amount, 50);

    // The catalogue's own lookup covers the plain and the outfit bundles, by type or by offer id,
    // unlike the helper's. A type without an entry, None and an empty offer id all give null.
    EXPECT_EQ(OfferOf(store.GetBundleSettings(IAPStoreBundleType::GemsPack)), "gems");
    EXPECT_EQ(OfferOf(store.GetBundleSettings(std::string("pink"))), "pink");
    EXPECT_EQ(OfferOf(store.GetBundleSettings(IAPStoreBundleType::None)), "none");
    EXPECT_EQ(OfferOf(store.GetBundleSettings(IAPStoreBundleType::FarmerPack)), "none");
    EXPECT_EQ(OfferOf(store.GetBundleSettings(std::string())), "none");
    EXPECT_TRUE(store.IsOutfitBundle(IAPStoreBundleType::PinkOutfitPack));
    EXPECT_FALSE(store.IsOutfitBundle(IAPStoreBundleType::GemsPack));
}

// Each item is asked for both as a backpack and as a wardrobe item, so a match on the id with the
// wrong kind would show up in the other column.
TEST_F(BundleOffersHelperTest, TheOutfitBundlesAnswerWhichSellsAnItemFirstMatchExactly) {
    struct Case {
        std::string item;
        std::string backpackBundle;
        std::string wardrobeBundle;
    };

    // "lantern_pack" is in both outfit bundles, and the answer is "punk" because that one is
    // listed first.
    const std::vector<Case> cases = {
        {"lantern_pack", "punk", "none"},  // the plain bundle is no outfit bundle
        {"satchel", "punk", "none"},
        {"punk_jacket", "none", "punk"},
        {"Punk_Jacket", "none", "pink"},  // ids match case-sensitively
        {"", "none", "none"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        EXPECT_EQ(OfferOf(BundleOffersHelper::GetBundleContainingBackpack(each.item)),
                  each.backpackBundle);
        EXPECT_EQ(OfferOf(BundleOffersHelper::GetBundleContainingWardrobeItem(each.item)),
                  each.wardrobeBundle);
    }
}

TEST_F(BundleOffersHelperTest, ABundlesBackpacksAreMarkedSeenAndNewAndOtherKindsMarkNothing) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    ASSERT_NE(save, nullptr);
    // These calls come before the punk bundle's, which marks the same "lantern_pack". The gems
    // bundle does name that backpack, but it is not an outfit bundle, so nothing may be marked
    // yet.
    BundleOffersHelper::MarkBackpacksSeen(IAPStoreBundleType::GemsPack);
    BundleOffersHelper::MarkBackpacksSeen(IAPStoreBundleType::None);
    EXPECT_FALSE(save->IsBackpackSeen("lantern_pack"));

    BundleOffersHelper::MarkBackpacksSeen(IAPStoreBundleType::PunkOutfitPack);
    for (const char* id : {"lantern_pack", "satchel"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(save->IsBackpackSeen(id));
        EXPECT_TRUE(save->IsBackpackNewInCollection(id));
    }
    // The jacket belongs to the same bundle but is an Outfit reward, and only Bag rewards are
    // marked.
    EXPECT_FALSE(save->IsBackpackSeen("punk_jacket"));
}

// The first row meets every condition. The four rows that do not sell each change one thing in it,
// so a wrong answer points at the condition that failed.
TEST_F(BundleOffersHelperTest, TheStarterPackSellsWhileSwitchedOnNamedUnlockedAndNotBought) {
    struct Case {
        std::string name;
        std::string enabled;
        std::string product;
        std::string mission;
        bool missionDone;
        bool bought;
        bool onSale;
    };

    const std::vector<Case> cases = {
        {"on sale after its mission", "true", "starter", "first", true, false, true},
        {"on sale from the start", "true", "starter", "", false, false, true},
        {"its mission not done", "true", "starter", "first", false, false, false},
        {"switched off", "false", "starter", "first", true, false, false},
        {"no store product", "true", "", "first", true, false, false},
        {"bought", "true", "starter", "first", true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Made anew for each row, before its settings and save are installed, so a mission
        // completed or a pack bought in one row does not carry over to the next.
        Runtime::ScopedProcessReset reset;
        // The switch is inserted without quotes, as a JSON boolean, while the mission and the
        // product are inserted as strings; an empty one stays an empty string rather than a
        // missing key.
        Testing::InstallSettings(R"({"_iapSettings": {"_starterPackSettings": {"_isEnabled": )"
                                 + each.enabled + R"(, "_activationMission": ")" + each.mission
                                 + R"(", "_bundle": {"_productId": ")" + each.product + R"("}}}})");
        Game::Testing::InstallSaveProvider(std::make_shared<Testing::RecordingProvider>());
        GameSaveServices::SetCurrent(std::make_shared<Testing::RecordingServices>());
        if (each.missionDone) {
            // The same id that the rows name as their activation mission.
            CurrentSaveArea<MissionsArea>()->SetMissionCompleted("first");
        }
        if (each.bought) {
            CurrentSaveArea<StoreArea>()->SetStarterPackPurchased();
        }
        EXPECT_EQ(BundleOffersHelper::IsStarterPackOnSale(), each.onSale);
    }
}

}  // namespace BundleOffersHelperTests
}  // namespace Game
