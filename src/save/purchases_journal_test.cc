/*
 * Checks how journal entries are made, how their totals behave at the 32-bit limit, and how a save
 * without a journal gets one from its in-app purchase counts. The first two tests use the journal
 * types alone; the last goes through the save areas and the written document.
 */
#include "save/purchases_journal.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/game_save_data.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// The match is on the start of the id and on lower case: "offer" alone counts, "gemsoffer" does
// not. Even an empty id gets an entry, so all six cases are present afterwards.
TEST(PurchasesJournalTest, OnlyTheLowerCaseOfferPrefixMarksAServerOffer) {
    const struct {
        const char* id;
        bool remote;
    } cases[] = {{"offer50", true},    {"offer", true},  {"Offer50", false},
                 {"gemsoffer", false}, {"noads", false}, {"", false}};

    PurchasesJournal journal;
    for (const auto& c : cases) {
        EXPECT_EQ(journal.GetProductData(c.id).IsRemoteOffer(), c.remote) << c.id;
    }
    EXPECT_EQ(journal.Products()->size(), std::size(cases));
    journal.GetProductData("offer50").ForceSetCount(4);
    EXPECT_EQ(journal.GetProductData("offer50").Count(), 4) << "an existing entry is returned";
    EXPECT_TRUE(journal.RemoveProductData("offer50"));
    EXPECT_FALSE(journal.RemoveProductData("offer50"));
    // A journal that never had an entry has no map at all, and removal must cope with that.
    EXPECT_FALSE(PurchasesJournal().RemoveProductData("noads"));
}

TEST(PurchasesJournalTest, TotalsCountsAndDatesSaturate) {
    PurchaseJournalProductData entry;
    entry.AddResource(ResourceType::Money, std::numeric_limits<std::int32_t>::max());
    // Adding 5 to the maximum leaves the maximum; without saturation the sum would overflow.
    entry.AddResource(ResourceType::Money, 5);
    EXPECT_EQ(entry.Resources()->at(ResourceType::Money), std::numeric_limits<std::int32_t>::max());
    entry.ForceSetCount(std::numeric_limits<std::int32_t>::max());
    // Far past 2038: the date stops at the end of the range instead of wrapping.
    entry.CommitPurchase(Runtime::DateTime(9999, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(entry.Count(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(entry.LastDate(), std::numeric_limits<std::int32_t>::max());
}

// The journal copies the older counts when first asked for and is not seeded again, so a purchase
// tracked afterwards adds no entry.
TEST(PurchasesJournalTest, AnOlderSavesPurchaseCountsSeedTheJournalOnFirstUse) {
    std::shared_ptr<GameSaveData> save = Testing::Read(Testing::BsonFrom(R"({
        "_successfulIAPs": {"noads": 1, "offer51": 2}})"));
    // Until something asks for the journal, its key is not written.
    EXPECT_FALSE(Testing::DocumentOf(*save).contains("_purchasesJournal"));
    const auto& counts = AreaOf<PurchasesArea>(*save).GetSuccessfulIAPs();
    PurchasesJournal& journal = AreaOf<CoreSaveArea>(*save).GetPurchasesJournal(counts);
    journal.GetProductData("offer51").AddResource(ResourceType::Gold, 10);
    AreaOf<PurchasesArea>(*save).TrackSuccessfulIAP("later");
    EXPECT_FALSE(
        AreaOf<CoreSaveArea>(*save).GetPurchasesJournal(counts).Products()->contains("later"))
        << "seeded once";
    // "noads" was granted no resource, so its entry has no Resources key; the seeded entries carry
    // date 0.
    Testing::ExpectEntries(Testing::DocumentOf(*save), Testing::CanonicalJson(Testing::BsonFrom(R"({
        "_purchasesJournal": {"Products": {
            "noads": {"LastDate": 0, "Count": 1, "IsRemoteOffer": false},
            "offer51": {"LastDate": 0, "Count": 2, "IsRemoteOffer": true,
                        "Resources": {"Gold": 10}}}}})")));
    // And it reads back as written.
    Testing::ExpectRoundTrip(R"({"_purchasesJournal": {"Products": {
        "offer51": {"LastDate": 1767225600, "Count": 2, "IsRemoteOffer": true,
                    "Resources": {"Gold": 10, "Money": 5}}}}})");
}

}  // namespace
}  // namespace Game
