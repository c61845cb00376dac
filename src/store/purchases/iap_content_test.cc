/*
 * Checks purchase records from their JSON text to their effect on a save. Most tests build a
 * record as a string, and the fixture's Give() parses it and gives it to the save held by a
 * recording provider; the test then reads the save's areas and the calls noted by the recording
 * services. Parsing, analytics tags, the JSON round trip and the product id lookups have tests of
 * their own. Steps within a test build on each other, since they share one save, so moving a step
 * can change the numbers expected later.
 */
#include "store/purchases/iap_content.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "store/purchases/iap_content_utls.h"
#include "store/purchases/iap_product_ids.h"

namespace Game {
namespace {

using Json = nlohmann::ordered_json;

// Sets up settings, services and a save for each test. GoogleTest builds a new fixture object per
// test, so the save and the recorded calls start afresh every time.
class IapContentTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    IapContentTest() {
        // The "ladder" offer has five cards, indexes 0 to 4, so a snapshot with loot index 4
        // completes it. The "s1" pass names the two product ids that the season pass test expects
        // to see in its reports.
        Testing::InstallSettings(R"({"_freePaidOfferSettings": {"_offers": [{
            "_offerId": "ladder", "_missionLock": "lock", "_maxCardsVisible": 3,
            "_offerProducts": {"_cardsContent": [{"_paymentKeys": [""]},
                {"_paymentKeys": ["fpoffer1"]}, {"_paymentKeys": [""]},
                {"_paymentKeys": ["fpoffer2"]}, {"_paymentKeys": [""]}]}}]},
            "_battlePassSettings": {"_battlePasses": [{"_passID": "s1",
                "_passPremiumIapID": "s1_premium", "_passSuperPremiumIapID": "s1_super"}]}})");
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
    }

    // Takes the recorder out of the global slot, so that it is not left as the current services
    // after the test.
    ~IapContentTest() override { GameSaveServices::SetCurrent(nullptr); }

    GameSaveData& Save() { return *_provider->Data(); }

    // The running regular session of "ladder".
    std::shared_ptr<FreePaidSessionData> Running() {
        // The offer's _missionLock is "lock", so that mission is completed before the state update
        // that starts the session.
        AreaOf<MissionsArea>(Save()).SetMissionCompleted("lock");
        AreaOf<MineAndFreePaidOffersArea>(Save()).UpdateFreePaidOfferState(nullptr);
        return AreaOf<MineAndFreePaidOffersArea>(Save()).FreePaidOfferSessionData();
    }

    // Takes the same two steps for every kind: the tag picks the class, then the virtual Give
    // runs. Exceptions from either step pass through to the test, which is what the EXPECT_THROW
    // checks rely on.
    static void Give(const std::string& json) {
        IapContentUtls::Parse(json)->Give("IAPStoreUncompleteTransaction");
    }

    int Wood() {
        return AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Wood);
    }

    // Notes each tracked call as one line of text in calls, which the pass tests search by prefix
    // or by exact line.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
};

// The key "Tag" is matched in any case but its value is not: "TAG" is accepted as a key, while the
// value "Reward" is unknown. An array, a bare string, a numeric tag and an object without the key
// all give the same missing property message.
TEST_F(IapContentTest, RecordsParseByTheirTagInAnyKeyCaseAndFailWithTheirMessages) {
    struct Case {
        const char* json;
        const char* tag;    // the parsed kind's tag, or none
        const char* error;  // the error's message, or none
    };

    const Case cases[] = {
        {R"({"Tag": "reward", "OfferId": "o"})", "reward", nullptr},
        {R"({"tag": "resources"})", "resources", nullptr},
        {R"({"TAG": "free-paid-offer"})", "free-paid-offer", nullptr},
        {R"({"Tag": "none", "Reward": {"Resources": [{"Type": "Wood", "Value": 5}]}})", "none",
         nullptr},
        {R"({"Tag": "Reward"})", nullptr, "There is no implementation for tag == 'Reward'."},
        {R"([{"Tag": "reward"}])", nullptr, "There is no required property 'tag'."},
        {R"("reward")", nullptr, "There is no required property 'tag'."},
        {R"({"Tag": 3})", nullptr, "There is no required property 'tag'."},
        {R"({"OfferId": "o"})", nullptr, "There is no required property 'tag'."},
    };
    // Each case sets either tag or error. The null checks come first, so a record that parses when
    // it should fail, or the reverse, stops the test with its JSON shown.
    for (const Case& c : cases) {
        try {
            const auto content = IapContentUtls::Parse(std::string(c.json));
            ASSERT_NE(c.tag, nullptr) << c.json;
            EXPECT_EQ(content->Tag(), c.tag) << c.json;
        } catch (const Runtime::SystemException& error) {
            ASSERT_NE(c.error, nullptr) << c.json << ": " << error.what();
            EXPECT_EQ(std::string(error.Message()), c.error) << c.json;
        }
    }
    // A null JSON pointer is refused with an exception too, not turned into an empty record.
    EXPECT_THROW(static_cast<void>(IapContentUtls::Parse(static_cast<const Json*>(nullptr))),
                 Runtime::FormatException);
}

TEST_F(IapContentTest, AnalyticsTagsNameTheOfferOrNothingAndNeverThrow) {
    const Json reward = {{"Tag", "reward"}, {"OfferId", "offer7"}};
    // This kind does not override AnalyticsTag(), so it has no name to report.
    const Json bundle = {{"Tag", "store-bundle"}, {"BundleType", 3}};
    // An id made only of spaces counts as no name.
    const Json blank = {{"Tag", "reward"}, {"OfferId", "  "}};
    // Parse() throws for an unknown tag, but the analytics lookup has to answer with nothing
    // instead.
    const Json broken = {{"Tag", "nothing"}};
    EXPECT_EQ(IapContentUtls::GetAnalyticsTag(&reward), "offer7");
    EXPECT_EQ(IapContentUtls::GetAnalyticsTag(&bundle), std::nullopt);
    EXPECT_EQ(IapContentUtls::GetAnalyticsTag(&blank), std::nullopt);
    EXPECT_EQ(IapContentUtls::GetAnalyticsTag(&broken), std::nullopt);
    EXPECT_EQ(IapContentUtls::GetAnalyticsTag(nullptr), std::nullopt);
}

TEST_F(IapContentTest, EveryKindWritesItsTagFirstAndReadsBackEqual) {
    Rewards reward;
    Runtime::PopulateFromJsonText(
        R"({"Resources": [{"Type": "Wood", "Value": 5}], "Chests": ["island_chest"]})", reward);
    // The three different numbers 1, 2 and 3 would show up two snapshot fields swapped on the way
    // to JSON or back.
    const FreePaidOfferIapContent record("ladder", FPSessionData(1, 2, 3), reward);
    const Json written = IapContentUtls::ConvertToJson(&record);
    // Depends on the ordered JSON type; the default nlohmann object sorts its keys, and "OfferId"
    // would come before "Tag".
    EXPECT_EQ(written.begin().key(), "Tag");
    EXPECT_EQ(written["Tag"], "free-paid-offer");
    EXPECT_EQ(written["SessionData"],
              (Json{{"_lastPurchased", 1}, {"_colorIdx", 2}, {"_lootIdx", 3}}));
    // Reads the written form back, compares field by field, then writes it again; the second JSON
    // must equal the first.
    const auto read = IapContentUtls::Parse(&written);
    const auto& back = dynamic_cast<const FreePaidOfferIapContent&>(*read);
    EXPECT_EQ(back.OfferId, "ladder");
    EXPECT_EQ(back.SessionData, record.SessionData);
    EXPECT_EQ(back.Reward, reward);
    EXPECT_EQ(IapContentUtls::ConvertToJson(&back), written);
    // A null record becomes JSON null, not an empty object or an exception.
    EXPECT_TRUE(IapContentUtls::ConvertToJson(nullptr).is_null());

    StoreBundleIapContent bundle;
    bundle.BundleType = IAPStoreBundleType::WinterPack;
    EXPECT_EQ(bundle.ToJson()["BundleType"], 2);  // enumerations as their numbers
}

TEST_F(IapContentTest, GivingEachKindChangesTheSaveAsItsRecordSays) {
    std::vector<IAPStoreBundleType> bundles;
    // Collects the bundle types announced by the store area, so the check below sees both that the
    // event fired once and which type it carried.
    AreaOf<StoreArea>(Save()).StoreBundleWasPurchase.Add(
        [&](IAPStoreBundleType type) { bundles.push_back(type); });
    Give(R"({"Tag": "resources"})");  // no list: nothing
    Give(R"({"Tag": "resources", "Resources": [{"Type": "Wood", "Value": 5}]})");
    Give(R"({"Tag": "reward", "Reward": {"Resources": [{"Type": "Wood", "Value": 2}]}})");
    Give(R"({"Tag": "starter-pack", "Reward": {"Resources": [{"Type": "Wood", "Value": 1}]}})");
    Give(R"({"Tag": "store-bundle", "BundleType": 2})");
    // An event the save does not hold still gives its bundle.
    Give(R"({"Tag": "game-event-store-bundle", "EventId": "gone", "BundleId": "b",
             "Reward": {"Resources": [{"Type": "Wood", "Value": 3}]}})");
    Give(R"({"Tag": "none", "Reward": {"Resources": [{"Type": "Wood", "Value": 100}]}})");
    // The sum is 5 + 2 + 1 + 3 = 11. The store bundle record has no Reward and adds nothing, and
    // the 100 in the "none" record is ignored.
    EXPECT_EQ(Wood(), 11);
    EXPECT_TRUE(AreaOf<StoreArea>(Save()).StarterPackPurchased());
    EXPECT_EQ(bundles, std::vector{IAPStoreBundleType::WinterPack});

    // The event premiums have no save operation yet: giving fails, so a recovery keeps the order.
    EXPECT_THROW(Give(R"({"Tag": "game-event-premium", "EventId": "fair"})"),
                 Runtime::NotSupportedException);
}

// A season pass premium goes to the stored season of its pass: type 1 the premium track, 2 and
// 4 the super premium one, each bought once with the pass's product id of the track. Without a
// stored season, or with a type of neither track, nothing changes and giving fails, so the order
// stays pending.
TEST_F(IapContentTest, ASeasonPassPremiumRecordBuysItsTrackOfTheStoredSeason) {
    // Builds the record for one premium type; everything else stays the same between steps.
    const auto record = [](int type) {
        return R"({"Tag": "battle-pass-premium", "PassId": "s1", "PremiumType": )"
               + std::to_string(type) + "}";
    };
    EXPECT_THROW(Give(record(1)), Runtime::InvalidOperationException);
    const std::shared_ptr<PassSeasonsArea> seasons = CurrentSaveArea<PassSeasonsArea>();
    ASSERT_TRUE(seasons);
    // From here on the save holds season "s1", which is why the same record that failed above can
    // succeed below.
    BattlePassSeason& season = seasons->GetBattlePassSeason("s1");
    // Type 0 belongs to neither track: it throws a different exception from the missing season and
    // leaves both flags unset.
    EXPECT_THROW(Give(record(0)), Runtime::ArgumentException);
    EXPECT_FALSE(season.IsPremiumPurchased() || season.IsSuperPremiumPurchased());

    struct Case {
        int type;
        bool premium;
        bool superPremium;
        const char* reported;
    };

    // The steps run in this order on one season and the flags carry over. Type 2 adds the super
    // premium while the premium from type 1 stays, and type 4 then finds the super premium already
    // bought, so it changes and reports nothing.
    const Case cases[] = {
        {1, true, false, "TrackSeasonPremiumPaid s1 s1_premium 1"},
        {1, true, false, nullptr},  // bought already: nothing more
        {2, true, true, "TrackSeasonPremiumPaid s1 s1_super 2"},
        {4, true, true, nullptr},
    };
    for (const Case& step : cases) {
        // Clears the record of earlier steps, so the counts below cover this step alone.
        _services->calls.clear();
        Give(record(step.type));
        EXPECT_EQ(season.IsPremiumPurchased(), step.premium) << step.type;
        EXPECT_EQ(season.IsSuperPremiumPurchased(), step.superPremium) << step.type;
        // Counting by prefix catches a report with wrong details as well; the exact line is
        // compared only after that.
        EXPECT_EQ(std::ranges::count_if(_services->calls,
                                        [](const std::string& call) {
                                            return call.starts_with("TrackSeasonPremiumPaid");
                                        }),
                  step.reported != nullptr ? 1 : 0)
            << step.type;
        if (step.reported != nullptr) {
            EXPECT_EQ(std::ranges::count(_services->calls, std::string(step.reported)), 1);
        }
    }
}

// A farm pass premium goes to the stored season of its pass and version, once; while the save
// holds no such season (none, or another version of the pass) giving fails, so the order stays
// pending.
TEST_F(IapContentTest, AFarmPassPremiumRecordGoesOnlyToTheSeasonItWasBoughtFor) {
    const std::string record = R"({"Tag": "farm-pass-premium", "ProductId": "farm_premium",
        "PassId": "farm", "PassVersion": 2, "PassPlacement": 2})";
    EXPECT_THROW(Give(record), Runtime::InvalidOperationException);
    const std::shared_ptr<PassSeasonsArea> seasons = CurrentSaveArea<PassSeasonsArea>();
    ASSERT_TRUE(seasons);
    // The pass id now matches but the version is 1 and the record asks for 2, so giving still
    // fails and the premium stays unbought.
    FarmPassSeason& season = seasons->GetFarmPassSeason("farm", 1);
    EXPECT_THROW(Give(record), Runtime::InvalidOperationException);
    EXPECT_FALSE(season.IsPremiumPurchased());

    // The same season moves to the version in the record, and nothing else changes before the next
    // attempt succeeds.
    season.SetVersion(2);
    Give(record);
    // The second delivery does not throw, and the count below shows that the payment is reported
    // only once.
    Give(record);
    EXPECT_TRUE(season.IsPremiumPurchased());
    EXPECT_EQ(
        std::ranges::count(_services->calls, "TrackFarmPassPremiumPaid farm farm_premium 1 2"), 1);
}

// A paid slot raises the extra count by one each time, a duplicate delivery past the maximum
// too (with a warning), so no paid slot is lost.
TEST_F(IapContentTest, AnUpgradeSlotRecordAddsOneSlotEvenPastTheMaximum) {
    // Replaces the fixture's settings for this test: one initial slot and a maximum of two leave
    // room for exactly one paid slot.
    Testing::InstallSettings(R"({"_upgradeSettings": {"_enableUpgradeSlots": true,
        "_initialUpgradeSlotCount": 1, "_maxUpgradeSlotCount": 2}})");
    Runtime::ConsoleCapture console;
    // Compares whole messages, so the wording of the warning and the maximum in it are checked
    // too.
    const auto warned = [&console] {
        return std::ranges::count(
            console.Messages(),
            std::string("A paid upgrade slot comes past the maximum of 2 slots; it is added."));
    };
    // One initial slot plus no extra ones is below 2, so there is no warning.
    Give(R"({"Tag": "upgrade-slot"})");
    EXPECT_EQ(AreaOf<PurchasesArea>(Save()).AdditionalUpgradeSlotCount(), 1);
    EXPECT_EQ(warned(), 0);
    // Now 1 + 1 reaches the maximum of 2, so the warning is logged, yet the extra count still goes
    // from 1 to 2.
    Give(R"({"Tag": "upgrade-slot"})");
    EXPECT_EQ(AreaOf<PurchasesArea>(Save()).AdditionalUpgradeSlotCount(), 2);
    EXPECT_EQ(warned(), 1);
}

TEST_F(IapContentTest, AFreePaidRecordMovesOnlyAnActiveSessionForwardAndCompletesOnTheLastCard) {
    int completed = 0;
    // The event is static and not tied to one session, so the counter would also see another
    // session complete. The subscription is kept in a variable to last until the end of the test.
    auto subscription = FreePaidSessionData::OnCompleted().Subscribe(
        [&](const FreePaidSessionData&) { ++completed; });
    const auto session = Running();
    ASSERT_TRUE(session && session->IsActive());

    // Without SessionData only the bundle is given; the session stays at -1, its value before a
    // first purchase.
    Give(R"({"Tag": "free-paid-offer", "OfferId": "ladder",
             "Reward": {"Resources": [{"Type": "Wood", "Value": 4}]}})");
    EXPECT_EQ(Wood(), 4);
    EXPECT_EQ(session->LastEntryPurchased(), -1);  // no snapshot: untouched

    // The second argument becomes _lootIdx, which the session shows as FirstCardIndex().
    const auto snapshot = [](int last, int first) {
        return R"({"Tag": "free-paid-offer", "OfferId": "ladder", "SessionData": {
                   "_lastPurchased": )"
               + std::to_string(last) + R"(, "_colorIdx": 1, "_lootIdx": )" + std::to_string(first)
               + "}}";
    };
    // The session goes from -1 straight to 1; a snapshot may skip entries as long as it moves
    // forward.
    Give(snapshot(1, 2));
    EXPECT_EQ(session->LastEntryPurchased(), 1);
    EXPECT_EQ(session->FirstCardIndex(), 2);
    Give(snapshot(0, 1));  // stale: behind the session
    EXPECT_EQ(session->LastEntryPurchased(), 1);
    // Entry 4 is ahead of 1, and loot index 4 is the last of the five cards, so this one update
    // also completes the session.
    Give(snapshot(4, 4));
    EXPECT_TRUE(session->IsCompleted());
    Give(snapshot(5, 4));  // completed, no longer active: nothing, no second completion
    EXPECT_EQ(completed, 1);
}

TEST_F(IapContentTest, ProductIdsOfBundlesFamiliesAndNoAds) {
    EXPECT_EQ(IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::StarterPack), "");
    EXPECT_EQ(IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::Count), "");
    EXPECT_EQ(IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::None), "");
    EXPECT_EQ(IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::FactoryPack),
              "factorypack");
    EXPECT_EQ(IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::PinkOutfitPack),
              "fashionpackpink");
    EXPECT_EQ(
        IapProductIds::IapProductIdByBundleType(IAPStoreBundleType::SkipTimeResourceSuperPack),
        "skiptimepack1");
    // "offer12" and "fpoffer1" fall into different families although both contain "offer", so the
    // lookup cannot be a plain search for that word. An id of no known family, such as "coins1",
    // gives no value.
    EXPECT_EQ(IapProductIds::GetFamily("offer12"), "Offer");
    EXPECT_EQ(IapProductIds::GetFamily("eventpass30"), "EventPremium");
    EXPECT_EQ(IapProductIds::GetFamily("fpoffer1"), "FreePaidOffer");
    EXPECT_EQ(IapProductIds::GetFamily("coins1"), std::nullopt);
    EXPECT_EQ(IapProductIds::GetFamily(""), std::nullopt);
    EXPECT_TRUE(IapProductIds::IsNoAds("noads30"));
    EXPECT_FALSE(IapProductIds::IsNoAds("NoAds"));
    // Pins the length of the list, so adding or removing an id fails here until the number is
    // changed with it.
    EXPECT_EQ(IapProductIds::EnumerateNoAdsIds().size(), 13u);
}

}  // namespace
}  // namespace Game
