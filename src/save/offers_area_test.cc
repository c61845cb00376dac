/*
 * Exercises the offers through a whole GameSaveData, with recording services in place of the real
 * ones. A test sets the device clock by writing deviceNow, acts on the save, then checks the
 * stored values and the calls the services recorded. The fixture must publish the services before
 * a test touches the clock, and it withdraws them afterwards. The last test sends a document
 * holding every offers field through the round-trip helper.
 */
#include "save/offers_area.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;
using ::testing::ElementsAre;

// ScopedProcessReset is a base class, so it is built before the constructor body installs anything
// and destroyed after the fixture's own destructor and members.
class OffersAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    OffersAreaTest() {
        // GemsPack is the only bundle given a cooldown, one hour; the tests use other bundles for
        // the case without an entry.
        Testing::InstallSettings(R"({"_iapSettings": {"_iapResourceOfferCooldown": [
            {"_type": "GemsPack", "_time": 3600}]}})");
        // Members are initialised before this body runs, so the services object already exists
        // here.
        GameSaveServices::SetCurrent(_services);
    }

    // Takes the services away so that the next test cannot reach this one's recorder.
    ~OffersAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Shared with the current services, so a change made here, such as moving deviceNow, is what
    // the save sees on its next call.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(OffersAreaTest, BlankPackOfferIdsStoreNothingAndRaiseNothing) {
    int raised = 0;
    _save.LastResourcePackOfferTimeWasChanged.Add([&](const std::string&) { ++raised; });
    EXPECT_EQ(_save.GetLastResourcePackOfferTime(""), DateTime::MinValue());
    // A single space checks the whitespace rule, where the read above used a truly empty id.
    _save.SetLastResourcePackOfferTime(" ", _services->deviceNow);
    EXPECT_EQ(raised, 0);
    // Had either blank id been stored, the object would have a member.
    EXPECT_EQ(Testing::DocumentOf(_save)["_lastResourcePackOfferTimes"],
              nlohmann::ordered_json::object());

    EXPECT_EQ(_save.GetLastResourcePackOfferTime("pack_1"), DateTime::MinValue());  // created
    _save.SetLastResourcePackOfferTime("pack_1", _services->deviceNow);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(_save.GetLastResourcePackOfferTime("pack_1"), _services->deviceNow);

    // Two changes of 5 must add up to 10; a setter that overwrote the counter would leave 5.
    _save.ChangeResourceOfferBlocker(ResourceType::Wood, 5);
    _save.ChangeResourceOfferBlocker(ResourceType::Wood, 5);
    EXPECT_EQ(_save.GetResourceOfferBlocker(ResourceType::Wood), 10);
    EXPECT_EQ(_save.GetResourceOfferBlocker(ResourceType::Stone), 0);
}

TEST_F(OffersAreaTest, ShownOffersAreListedOnceAndTheStoreHearsOfAFirstSpecialOffer) {
    // The repeat and the blank id must reach neither the list nor the services.
    _save.SpecialOfferWasShown("special");
    _save.SpecialOfferWasShown("special");
    _save.SpecialOfferWasShown("");
    _save.TimeOfferWasShown("timed");
    _save.TimeOfferWasShown("timed");
    EXPECT_THAT(_save.SpecialOffersWereShown(), ElementsAre("special"));
    EXPECT_THAT(_save.TimeOffersWereShown(), ElementsAre("timed"));
    // One recorded call proves two things: the repeated special offer was not announced again, and
    // timed offers are not announced at all.
    EXPECT_THAT(_services->calls, ElementsAre("TryAddNewPacksOffer special"));

    // Asking leaves no mark; only WasShownOnEnable changes the answer.
    EXPECT_TRUE(_save.CanShowOnEnable(IAPStoreBundleType::FoodPack));
    _save.WasShownOnEnable(IAPStoreBundleType::FoodPack);
    EXPECT_FALSE(_save.CanShowOnEnable(IAPStoreBundleType::FoodPack));
}

TEST_F(OffersAreaTest, BundleOffersWaitTheirCooldownOnTheDeviceClock) {
    struct Case {
        IAPStoreBundleType type;
        double secondsAfterPurchase;
        bool available;
    };

    // The two GemsPack rows sit on either side of the 3600 second limit, one second short of it
    // and exactly on it.
    const Case cases[] = {
        {IAPStoreBundleType::FoodPack, 0, true},  // no cooldown entry
        {IAPStoreBundleType::GemsPack, 3599, false},
        {IAPStoreBundleType::GemsPack, 3600, true},
    };
    DateTime purchase = _services->deviceNow;
    for (const Case& c : cases) {
        // The clock goes back to the same purchase moment for each row, because the row before
        // moved it forward. The second GemsPack row then overwrites the stamp of the first.
        _services->deviceNow = purchase;
        _save.UpdateIAPResourceOfferTime(c.type);
        // Moved only after the purchase is stamped, so the difference is exactly the row's
        // seconds.
        _services->deviceNow = purchase.AddSeconds(c.secondsAfterPurchase);
        EXPECT_EQ(_save.IsIAPResourceOfferAvailable(c.type), c.available)
            << Runtime::EnumName(c.type) << " " << c.secondsAfterPurchase;
    }
    // A bundle never bought is available and gets its entry; reading the time creates none.
    EXPECT_EQ(_save.GetIAPResourceOfferPurchaseTime(IAPStoreBundleType::WinterPack),
              DateTime::MinValue());
    // GemsPack2 has no purchase and no cooldown entry, so it is available at once.
    EXPECT_TRUE(_save.IsIAPResourceOfferAvailable(IAPStoreBundleType::GemsPack2));
}

TEST_F(OffersAreaTest, LimitedBundlesKeepTheirDataAndExpireForGood) {
    _save.AddIAPTimeLimitedOffer(IAPStoreBundleType::WinterPack);
    // Written through the shared pointer into the save's own data. If the second add below
    // replaced that data, the 2 would be lost.
    _save.GetIAPTimeLimitedBundleData(IAPStoreBundleType::WinterPack)->offersCount = 2;
    _save.AddIAPTimeLimitedOffer(IAPStoreBundleType::WinterPack);
    EXPECT_EQ(_save.GetIAPTimeLimitedBundleData(IAPStoreBundleType::WinterPack)->offersCount, 2);
    EXPECT_THAT(_save.GetLimitedOffers(), ElementsAre(IAPStoreBundleType::WinterPack));
    _save.RemoveIAPTimeLimitedOffer(IAPStoreBundleType::WinterPack);
    EXPECT_EQ(_save.GetIAPTimeLimitedBundleData(IAPStoreBundleType::WinterPack), nullptr);
    // Expiry is kept in a set of its own, so it can be marked although the running entry has just
    // been removed.
    _save.SetIAPTimeLimitedBundleExpired(IAPStoreBundleType::WinterPack);
    EXPECT_TRUE(_save.IsIAPTimeLimitedBundleExpired(IAPStoreBundleType::WinterPack));
}

TEST_F(OffersAreaTest, TraderOffersKeepOnePurchaseOnlyWithACooldown) {
    // Covers both ways to be refused: "free" has a cooldown of 0, while "unknown" is not in the
    // table.
    _services->offerCooldowns = {{"free", 0}, {"timed", 60}};
    _save.SetResourceOfferCooldown("free");
    _save.SetResourceOfferCooldown("unknown");
    EXPECT_EQ(_save.TryGetResourceOfferPurchaseTime("free"), std::nullopt);

    _save.SetResourceOfferCooldown("timed");
    // Five minutes apart, the two stamps differ, so the checks below show that the newer purchase
    // replaced the older one and was not added beside it.
    _services->deviceNow = _services->deviceNow.AddMinutes(5);
    _save.SetResourceOfferCooldown("timed");
    EXPECT_EQ(_save.ResourceOfferPurchaseTimes().size(), 1u);
    EXPECT_EQ(_save.TryGetResourceOfferPurchaseTime("timed"), _services->deviceNow);
    _save.ResetOfferCooldowns();
    // Clearing the list makes the offer read as never bought.
    EXPECT_EQ(_save.TryGetResourceOfferPurchaseTime("timed"), std::nullopt);
}

TEST_F(OffersAreaTest, TheMissionOfferAndTheNoAdsOfferExpireAsDescribed) {
    DateTime started = _services->deviceNow;
    _save.SetIapOffer("offer", "product", "mission", started);
    _save.ResetIapOffer();
    // An unset optional would not equal "", so this also checks that the reset leaves empty
    // strings.
    EXPECT_EQ(_save.IapOfferId(), "");
    EXPECT_EQ(_save.IapMissionId(), "");
    // The reset leaves the start time alone.
    EXPECT_EQ(_save.IapOfferTime(), started);

    std::optional<std::string> id;
    std::optional<DateTime> limit;
    _save.NoAdsOffer().SetActiveOffer("no_ads", started.AddHours(1));
    EXPECT_TRUE(_save.GetActiveNoAdsOffer(id, limit));
    EXPECT_EQ(id, "no_ads");
    // Exactly on the limit, where the offer must already be gone.
    _services->deviceNow = started.AddHours(1);
    EXPECT_FALSE(_save.GetActiveNoAdsOffer(id, limit));
    // The query itself removed the stored offer, and the output limit was cleared with it.
    EXPECT_EQ(_save.NoAdsOffer().LastOfferId(), std::nullopt);
    EXPECT_EQ(limit, std::nullopt);
}

// The document mixes forms on purpose: enumeration map keys are names while enumeration sets hold
// numbers, and one mission id is null between two that are set, so an unset optional must survive
// too.
TEST_F(OffersAreaTest, EveryKeyRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_lastResourcePackOfferTimes": {"pack": {"$date": {"$numberLong": "1767225600000"}}},
        "_resourceOffer": {"_levels": {"Wood": 2}},
        "_resourcePackOffer": {"_levels": {"Stone": 1}},
        "_lastResourceOfferTimes": {"Wood": {"$date": {"$numberLong": "-62135596800000"}}},
        "_resourceOfferBlockers": {"Wood": 40},
        "_specialOffersWereShown": ["s1"], "_timeOffersWereShown": ["t1"],
        "_lastIAPResourceOfferTimes": {"GemsPack": {"$date": {"$numberLong": "1767225600000"}}},
        "_iapResourceOfferShown": [15], "_iapResourceOfferProductShown": ["offer_a"],
        "_timeLimitedOffers": {"WinterPack": {"isActive": true,
            "startOfferTime": {"$date": {"$numberLong": "1767225600000"}}, "offersCount": 3}},
        "_timeLimitedExpiredOffers": [4], "_shownRemoteOffers": ["remote"],
        "_offersEquipmentOverrides": {"pub": {"_overrides": [
            {"_originalString": "a", "_newString": "b"}]}},
        "_goldOfferStartTime": {"$date": {"$numberLong": "1767225600000"}},
        "_iapOfferType": "offer", "_iapOfferProductId": null, "_iapMissionId": "m",
        "_iapOfferTime": {"$date": {"$numberLong": "1767225600000"}},
        "_resourceOfferPurchaseTimes": [{"OfferName": "trader",
            "LastPurchaseTime": {"$date": {"$numberLong": "1767225600000"}}}],
        "_noAdsTicketsWasAdded": true, "_noAdsForceAfterRateAppWasShown": true,
        "NoAdsOffer": {"_lastOfferId": "no_ads",
            "_lastOfferTimeLimit": {"$date": {"$numberLong": "1767229200000"}},
            "_saleMissionsByLevel": ["m1"], "_saleMissionsByImpressionNumber": ["m2"],
            "SaleMissionsByImpressions": 2, "ShowAfterPrediction": true}
    })");
}

}  // namespace
}  // namespace Game
