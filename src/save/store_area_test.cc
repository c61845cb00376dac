/*
 * Checks the store part of the player save: daily and rewarded products, marks for new products,
 * purchases, bag capacity, chest times and the VIP screen. A case drives a GameSaveData through
 * its public calls and reads the outcome from getters, raised events, the calls noted by the
 * recording services or the written document. The save takes its rules from installed JSON
 * settings and its time from the services' device clock, which a case moves by assignment instead
 * of waiting. Settings and current services are shared by the whole process, so the fixture puts
 * them in place before a case runs and clears them afterwards.
 */
#include "save/store_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;
using ::testing::ElementsAre;

// The reset is a base and not a member, so it is constructed before _services and _save and
// destroyed after both.
class StoreAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Members are initialized before this body runs, so _save is constructed while neither
    // settings nor services are installed; the cases first use it once both are there.
    StoreAreaTest() {
        Install(false);
        GameSaveServices::SetCurrent(_services);
    }

    // A destructor body runs before the members are destroyed, so _save goes away when no services
    // are current any more.
    ~StoreAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The flag is spliced between two raw strings as a bare JSON true or false, so the pieces must
    // join into one valid object. The cases rely on the numbers here: 100 money and 2 videos for
    // the rewarded product, 5 units of capacity per counted bag.
    static void Install(bool everyPurchaseCounts) {
        Testing::InstallSettings(std::string(R"({
            "_iapSettings": {"_shopMoneyCountForRewardedVideo": 100,
                "_shopMoneyRewardedVideoCount": 2, "_iapStorePackOneUseForced": ["StarterPack"],
                "_bagExtendCapacityValue": 5, "_bagExtendCapacityProductIds": ["bag"],
                "_bagExtensionEveryPurchaseEnable": )")
                                 + (everyPurchaseCounts ? "true" : "false") + R"(},
            "_shopSettings": {"_priceInGemsOnly": false},
            "_vipSettings": {"_isVipAvailable": true, "_showVipAfterExpire": true,
                             "_missionsForShowVipOffer": ["vip_mission"]}})");
    }

    // The price of 5 keeps Create from marking the product as bought.
    static StoreScreenDailyProductDescriptor Product(ResourceType type) {
        return StoreScreenDailyProductDescriptor::Create(type, 10, ResourceType::Money, 5, 0);
    }

    // Declared before _save, so it outlives it. The cases keep this pointer to move the clock,
    // switch the loaded flags and read the recorded calls.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(StoreAreaTest, DailyProductsRefreshAfterAWholeDayOrForAnotherMission) {
    std::vector<ResourceType> updates;
    _save.StoreScreenDailyProductsUpdated.Add([&](ResourceType type) { updates.push_back(type); });
    EXPECT_TRUE(_save.CanUpdateDailyProducts(""));  // never refreshed
    _save.UpdateDailyProducts("m1", {});            // an empty list changes nothing
    EXPECT_TRUE(updates.empty());

    // The clock stands still unless assigned, so this copy equals the time of the update below and
    // the cases can count their hours from it.
    DateTime refreshed = _services->deviceNow;
    _save.UpdateDailyProducts("m1", {Product(ResourceType::Wood), Product(ResourceType::Stone)});
    // Two products raise a single event, which carries the type of the first, while the services
    // are told of both in list order.
    EXPECT_THAT(updates, ElementsAre(ResourceType::Wood));
    EXPECT_THAT(_services->calls,
                ElementsAre("TryAddNewDailyProduct Wood", "TryAddNewDailyProduct Stone"));

    struct Case {
        double hoursLater;
        const char* mission;
        bool allowed;
    };

    // The limit is inclusive: 23 hours with the same mission is refused and exactly 24 is allowed.
    // Another mission lifts the wait, so 1 hour is enough for "m2".
    const Case cases[] = {{23, "m1", false}, {24, "m1", true}, {1, "m2", true}};
    for (const Case& c : cases) {
        _services->deviceNow = refreshed.AddHours(c.hoursLater);
        EXPECT_EQ(_save.CanUpdateDailyProducts(c.mission), c.allowed)
            << c.hoursLater << " " << c.mission;
    }
}

TEST_F(StoreAreaTest, TheRewardedProductIsMadeOnFirstReadAndMovesToPrevious) {
    // The first read creates the product from the settings. The reference is used only until the
    // update below; after that the getter is asked again.
    const StoreScreenDailyProductDescriptor& first = _save.StoreScreenRewardedDailyProduct();
    EXPECT_EQ(first.GetResourceType(), ResourceType::Money);
    EXPECT_EQ(first.ResourceAmount(), 100);
    EXPECT_EQ(first.RewardedVideoCount(), 2);
    EXPECT_FALSE(first.Purchased());  // it needs videos
    // A product just made cannot be replaced yet; the check passes once the clock is a day
    // further.
    EXPECT_FALSE(_save.CanUpdateRewardedDailyProduct());

    _services->deviceNow = _services->deviceNow.AddDays(1);
    _save.SetIsDungeonStoreResourceAvailable(true);
    ASSERT_TRUE(_save.CanUpdateRewardedDailyProduct());
    _save.UpdateRewardedDailyProduct();
    EXPECT_EQ(_save.StoreScreenRewardedDailyProduct().GetResourceType(), ResourceType::Gold);
    // The previous product comes as a pointer because there may be none, as the null in the
    // round-trip document shows. The update has to fill it before this dereference.
    EXPECT_EQ(_save.PreviousStoreScreenRewardedDailyProduct()->GetResourceType(),
              ResourceType::Money);
}

TEST_F(StoreAreaTest, NewProductMarksKeepASectionOnlyWhileItHasIds) {
    std::vector<StoreSectionType> changes;
    _save.StoreNewProductsStateChanged.Add([&](StoreSectionType s) { changes.push_back(s); });
    _save.AddStoreNewProduct(StoreSectionType::Packs, "p");
    // Marks are a list and not a set: the same id added twice needs two removals.
    _save.AddStoreNewProduct(StoreSectionType::Packs, "p");
    _save.RemoveNewProduct(StoreSectionType::Packs, "p");
    EXPECT_TRUE(_save.IsNewStoreProduct(StoreSectionType::Packs, "p"));  // one mark left
    _save.RemoveNewProduct(StoreSectionType::Packs, "other");            // unmarked: still raised
    _save.RemoveNewProduct(StoreSectionType::Bank, "p");                 // no marks: nothing
    _save.RemoveNewProduct(StoreSectionType::Packs, "p");
    EXPECT_FALSE(_save.IsStoreHasAnyNewProduct());
    EXPECT_EQ(changes.size(), 5u);  // two additions and three removals in the marked section
    // The last removal took the section's entry away too, so asking for its ids throws instead of
    // giving an empty list. A caller has to know that the section has marks.
    EXPECT_THROW(_save.GetStoreSectionNewProductsIds(StoreSectionType::Packs),
                 Runtime::KeyNotFoundException);
}

TEST_F(StoreAreaTest, BundlePurchasesStampTheirOfferAndRecordTheirProduct) {
    // The settings name StarterPack, but not FoodPack, under _iapStorePackOneUseForced, and of the
    // two only StarterPack is remembered as a bought bundle.
    _save.StoreBundleWasPurchased(IAPStoreBundleType::FoodPack);
    _save.StoreBundleWasPurchased(IAPStoreBundleType::StarterPack);
    EXPECT_FALSE(_save.IsStoreBundleTypeWasPurchased(IAPStoreBundleType::FoodPack));
    EXPECT_TRUE(_save.IsStoreBundleTypeWasPurchased(IAPStoreBundleType::StarterPack));
    // The purchase time is stamped even for a bundle that is not remembered as bought.
    EXPECT_EQ(_save.GetIAPResourceOfferPurchaseTime(IAPStoreBundleType::FoodPack),
              _services->deviceNow);

    _save.StoreBundleBecomeAvailable(IAPStoreBundleType::None);
    _save.StoreBundleBecomeAvailable(IAPStoreBundleType::FoodPack);
    _save.StoreBundleBecomeAvailable(IAPStoreBundleType::FoodPack);
    // None is ignored and the second FoodPack is no news, so three calls reach the services once.
    EXPECT_THAT(_services->calls, ElementsAre("TryAddNewPacksBundle FoodPack"));

    // An id of blanks is dropped: it is neither remembered nor added to the full list below.
    _save.StoreGoldWasPurchased(" ");
    EXPECT_FALSE(_save.IsStoreGoldWasPurchased(" "));
    _save.StoreGoldWasPurchased("gems_1");
    EXPECT_TRUE(_save.IsStoreGoldWasPurchased("gems_1"));
    // The full list keeps the order of purchase. Bundles enter by their product id and gold by the
    // id as given, and FoodPack is there although it does not count as bought above.
    EXPECT_EQ(Testing::DocumentOf(_save)["_storePurchasesFullList"],
              nlohmann::ordered_json::parse(R"(["iap.FoodPack", "iap.StarterPack", "gems_1"])"));
}

TEST_F(StoreAreaTest, TheBagGrowsByEachBagPurchaseOnceUnlessEveryPurchaseCounts) {
    for (bool everyPurchaseCounts : {false, true}) {
        // Both passes need their own settings, and a local save keeps the purchases of the first
        // pass out of the second.
        Runtime::ResetProcessState();
        Install(everyPurchaseCounts);
        GameSaveData save;
        save.StorePurchaseAdded("bag");
        save.StorePurchaseAdded("bag");
        save.StorePurchaseAdded("gems");
        // Two "bag" purchases give 2 * 5 = 10 when each counts and 5 when the product counts once.
        // "gems" is not among _bagExtendCapacityProductIds and adds nothing.
        EXPECT_EQ(save.CalculateIapExtendedBagCapacity(), everyPurchaseCounts ? 10 : 5);
    }
}

TEST_F(StoreAreaTest, StarterPackAndVipChestTimes) {
    // Set before the purchase, which records the level: index 3 counts from zero and becomes level
    // 4.
    _save.SetLevelIndex(3);
    _save.SetStarterPackPurchased();
    EXPECT_EQ(_save.StarterPackPurchaseLevel(), 4);
    EXPECT_EQ(_save.StarterPackChestIndex(), 0);
    // A chest without an entry reads as the Unix epoch, which is 0 in the seconds the save stores,
    // and does not throw.
    EXPECT_EQ(_save.GetVipChestReadyTime("chest"), DateTime::UnixEpoch());
    _save.SetVipChestReadyTime("chest", Runtime::FromUnixTimeSeconds(1767225600));
    EXPECT_EQ(_save.GetVipChestReadyTime("chest"), Runtime::FromUnixTimeSeconds(1767225600));
}

TEST_F(StoreAreaTest, TheVipScreenShowsOnceOnAnIslandAfterVipExpired) {
    // VIP was active at the last check and is not now; the offer counts as shown once its
    // mission is completed.
    auto save = Testing::Read(Testing::BsonFrom(R"({"_lastSessionVipStatus": true})"));
    save->GetMissionData("vip_mission", true)->SetCompleted(true);
    int done = 0;
    // The callback has to run once for each attempt, whether or not a screen opens; otherwise the
    // caller would wait forever.
    auto callback = [&] {
        ++done;
    };

    save->TryShowVipScreen("hud", ActionInitiator::User, callback);  // no island loaded
    EXPECT_EQ(done, 1);
    // The failed attempt ran the callback at once but left the offer pending, so a later attempt
    // on an island can still show it.
    EXPECT_TRUE(save->NeedToShowVipScreen());

    _services->levelLoaded = true;
    _services->islandLoaded = true;
    save->TryShowVipScreen("hud", ActionInitiator::User, callback);
    EXPECT_THAT(_services->calls, ElementsAre("ShowVipScreen hud 1"));
    EXPECT_EQ(done, 1);  // waits for the screen
    // The offer stops being pending when the screen opens, not when it closes.
    EXPECT_FALSE(save->NeedToShowVipScreen());
    // The services hold the continuation of the screen; running it here plays the screen's end and
    // releases the callback.
    _services->vipScreenDone();
    EXPECT_EQ(done, 2);

    save->TryShowVipScreen("hud", ActionInitiator::User, callback);  // nothing pending any more
    EXPECT_EQ(done, 3);
    EXPECT_EQ(_services->calls.size(), 1u);
}

TEST_F(StoreAreaTest, EveryKeyRoundTrips) {
    // The keys are the saved format and stay spelled as they are, _vipOffernWasShown included.
    // Repeated entries such as "bag", "bag" must survive, and -62135596800000 milliseconds is the
    // smallest date-time, year 1. Dates are written in milliseconds, the chest times in seconds.
    Testing::ExpectRoundTrip(R"({
        "_storeScreenRewardedDailyProduct": {"_resourceType": 0, "_resourceAmount": 100,
            "_priceResourceType": 0, "_priceResourceAmount": 0, "_rewardedVideoCount": 2,
            "_purchased": false},
        "_previousStoreScreenRewardedDailyProduct": null,
        "_storeScreenDailyProducts": [{"_resourceType": 7, "_resourceAmount": 3,
            "_priceResourceType": 0, "_priceResourceAmount": 50, "_rewardedVideoCount": 0,
            "_purchased": true}],
        "_previousStoreScreenDailyProducts": [],
        "_storeScreenDailyUpdateTime": {"$date": {"$numberLong": "1767225600000"}},
        "_storeScreenDailyProductsTutorialId": "m1",
        "_storeScreenDailyRewardedUpdateTime": {"$date": {"$numberLong": "-62135596800000"}},
        "_storeNewProducts": {"Packs": ["p", "p"], "Bank": ["gems"]},
        "_storeLockedBundleTypes": [3], "_storeStartedMissions": ["m0"],
        "_isStoreAvailable": true, "_storeTutorialWasShown": true,
        "_storeAvailableBundles": [10, 0], "_storePurchasesdBundles": [0],
        "_storePurchasesdGolds": ["gems_1"], "_storePurchasesFullList": ["bag", "bag"],
        "_lastStoreScreenItemsTime": {"$date": {"$numberLong": "1767225600000"}},
        "_lastStoreScreenPetsTime": {"$date": {"$numberLong": "1767225600000"}},
        "_lastStoreScreenBagsTime": {"$date": {"$numberLong": "1767225600000"}},
        "_starterPackChestIndex": 2, "_starterPackChestReadyTime": 1767225600,
        "_starterPackPurchased": true, "_starterPackPurchaseLevel": 4,
        "_vipOffernWasShown": true, "_lastSessionVipStatus": true,
        "_vipChestReadyTimes": {"chest": 1767225600}
    })");
}

}  // namespace
}  // namespace Game
