/*
 * Tests the offers' building blocks from the inside out: expiry in time, availability, the two
 * merges, and the collection and result types. Most tests need no running service and call the
 * helpers directly; the availability test starts a host halfway through, to show which answers are
 * given without the service. Merge outcomes are compared as "id:Status" strings, so a table row
 * fixes both the statuses and their order. Where it matters which object survives a merge, the
 * pointers are compared too.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/offers/offer_model.h"
#include "liveops/offers/offers_collection.h"
#include "liveops/offers/offers_service.h"
#include "liveops/offers/offers_service_utils.h"
#include "liveops/offers/offers_test_support.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Offers {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Testing::Describe;
using Testing::MakeOffer;

const DateTime kStart(2027, 3, 1, 10, 0, 0, DateTimeKind::Utc);
const DateTime kEnd(2027, 3, 8, 10, 0, 0, DateTimeKind::Utc);

// Checks that the time window is half-open: the start instant is inside it and the end instant is
// already expired. One tick to either side of these limits gives the opposite answer, and an offer
// without dates does not expire even at the extremes of DateTime.
TEST(OfferTest, ExpiryIsBeforeTheStartOrFromTheEndOnInUtc) {
    const Testing::TestOffer timed(OfferContent{"a", "1", OfferType::OneTime, kStart, kEnd}, true);
    const Testing::TestOffer open(OfferContent{"b", "1"}, true);
    // The zone offset is static state, so the value found here is kept and put back at the end.
    const Runtime::TimeSpan offset = DateTime::LocalZoneOffset();
    DateTime::SetLocalZoneOffset(Runtime::TimeSpan::FromHours(2));

    const struct {
        const IOffer& offer;
        DateTime time;
        bool expired;
    } cases[] = {
        {timed, kEnd, true},
        {timed, kStart, false},
        {timed, kStart.AddTicks(-1), true},
        {timed, kEnd.AddTicks(-1), false},
        // 11:00 local at +2 is 09:00 UTC: not started yet.
        {timed, DateTime(2027, 3, 1, 11, 0, 0, DateTimeKind::Local), true},
        {timed, DateTime(2027, 3, 1, 12, 0, 0, DateTimeKind::Local), false},
        {open, DateTime::MinValue(), false},
        {open, DateTime::MaxValue(), false},
    };

    // The row at 12:00 local is 10:00 UTC at +2, exactly the start, and so not expired; comparing
    // without conversion would make the 11:00 row wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.Ticks());
        EXPECT_EQ(OfferExtensions::IsExpired(c.offer, c.time), c.expired);
    }
    // Reached even when a row fails, because EXPECT_EQ does not leave the test.
    DateTime::SetLocalZoneOffset(offset);
}

class OfferAvailabilityTest : public Testing::OffersTest {};

TEST_F(OfferAvailabilityTest, InvalidExpiredConsumedAndDismissedOffersAreNotAvailableInThatOrder) {
    const OfferPtr invalid = MakeOffer("invalid", "1", false);
    const OfferPtr expired = std::make_shared<Testing::TestOffer>(
        OfferContent{"expired", "1", OfferType::Simple, std::nullopt,
                     DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        true);
    // Neither asks the service, which has no data yet.
    EXPECT_FALSE(invalid->IsAvailable());
    EXPECT_FALSE(expired->IsAvailable());
    // The counterpart to the two checks above: a valid offer without dates gets as far as the
    // service and throws, which proves that the others were answered earlier.
    EXPECT_THROW(static_cast<void>(MakeOffer("x", "1")->IsAvailable()),
                 Runtime::InvalidOperationException);

    const OfferPtr consumed = MakeOffer("consumed", "1");
    const OfferPtr dismissed = MakeOffer("dismissed", "1");
    const OfferPtr plain = MakeOffer("plain", "1");
    // From here on the service has data, so the same question that threw above gets an answer.
    StartService({std::make_shared<Testing::FakeOffersProvider>(
        "p", std::vector{invalid, expired, consumed, dismissed, plain})});
    OfferExtensions::Consume(consumed);
    OfferExtensions::Dismiss(dismissed);
    EXPECT_FALSE(consumed->IsAvailable());
    EXPECT_TRUE(consumed->IsConsumed());
    EXPECT_FALSE(dismissed->IsAvailable());
    EXPECT_TRUE(dismissed->IsDismissed());
    EXPECT_TRUE(plain->IsAvailable());
    // Only the Id is set, so the answer has to come from the id alone; "dismissed" was never
    // consumed, which covers the second half of the check.
    OfferModel model;
    model.Id = "dismissed";
    EXPECT_TRUE(OfferModelExtensions::IsConsumedOrDismissed(model));
    model.Id = "plain";
    EXPECT_FALSE(OfferModelExtensions::IsConsumedOrDismissed(model));
}

// Runs the two-list merge over a table. In the row {a} against {a, changedA} the first "a" takes
// the base entry, so the second finds none and is Added although its id was in the base.
TEST(OffersServiceUtilsTest, TheServicesComparisonGoesByIdAndHash) {
    const OfferPtr a = MakeOffer("a", "1");
    const OfferPtr b = MakeOffer("b", "1");
    const OfferPtr changedA = MakeOffer("a", "2");
    const OfferPtr sameB = MakeOffer("b", "1");

    const struct {
        std::vector<OfferPtr> base;
        std::vector<OfferPtr> next;
        std::vector<std::string> items;
        bool hasChanges;
    } cases[] = {
        {{a, b}, {a, sameB}, {"a:Unchanged", "b:Unchanged"}, false},
        {{a, b}, {}, {"a:Removed", "b:Removed"}, true},
        {{a, b}, {changedA, sameB}, {"a:Changed", "b:Unchanged"}, true},
        {{a}, {a, changedA}, {"a:Unchanged", "a:Added"}, true},
        {{}, {b}, {"b:Added"}, true},
    };

    for (const auto& c : cases) {
        const SyncOffersResultPtr result = OffersServiceUtils::MergeOffers(c.base, c.next);
        EXPECT_EQ(Describe(*result), c.items);
        EXPECT_EQ(result->HasChanges(), c.hasChanges);
    }
    // Unchanged carries the base object, Changed the new one.
    EXPECT_EQ(OffersServiceUtils::MergeOffers({a, b}, {a, sameB})->Items()[1].Offer, b);
    EXPECT_EQ(OffersServiceUtils::MergeOffers({a}, {changedA})->Items()[0].Offer, changedA);
    // Repeats are tolerated among the new offers but not in the base, where building the
    // dictionary throws.
    EXPECT_THROW(static_cast<void>(OffersServiceUtils::MergeOffers({a, changedA}, {})),
                 Runtime::ArgumentException);
}

// A model with just an id and a hash, the two values the merge itself reads.
std::shared_ptr<const OfferModel> Model(const std::string& id, const std::string& hash) {
    auto model = std::make_shared<OfferModel>();
    model->Id = id;
    model->Hash = hash;
    return model;
}

// Sends one model down each path of the provider merge: same hash, blank id, new id, repeated id,
// and a changed model for which the factory gives nothing. "gone" has no model at all.
TEST(OffersServiceUtilsTest, TheProviderMergeSkipsBlankIdsKeepsTheFirstOfARepeatAndDropsNoOffers) {
    const OfferPtr kept = MakeOffer("kept", "1");
    const OfferPtr stale = MakeOffer("stale", "1");
    const OfferPtr gone = MakeOffer("gone", "1");
    // The order here decides the order of the Removed items: "stale" comes before "gone".
    OffersCollection::Map old = OffersServiceUtils::CreateOffersDictionary({kept, stale, gone});
    OffersCollection fresh;
    Loggers::Testing::RecordingLogger logger;
    // Counts factory calls, to show that kept, invalid and repeated models do not reach the
    // factory.
    int made = 0;
    const SyncOffersResultPtr result = OffersServiceUtils::MergeOffers(
        {Model("kept", "1"), Model(" ", "1"), Model("new", "1"), Model("new", "2"),
         Model("stale", "2")},
        old, fresh,
        [&made](const OfferModel& model) -> OfferPtr {
            ++made;
            // The changed model of "stale" gives no offer.
            return model.Id == "stale" ? nullptr : MakeOffer(model.Id, *model.Hash);
        },
        nullptr, &logger);
    // "stale" is Removed rather than Changed: its hash differs, so the factory is asked, but
    // without an offer the old entry stays in the map until the final loop.
    EXPECT_EQ(Describe(*result), (std::vector<std::string>{"kept:Unchanged", "new:Added",
                                                           "stale:Removed", "gone:Removed"}));
    EXPECT_EQ(made, 2);  // "new" and "stale": an equal hash keeps the old object
    // Pointer equality: the old object itself moves into the new collection.
    EXPECT_EQ(fresh.FindOffer("kept"), kept);
    EXPECT_EQ(fresh.Count(), 2U);
    // The error comes from validating the blank id, the warning from the merge; the dropped
    // "stale" model is not logged.
    EXPECT_EQ(logger.lines, (std::vector<std::string>{
                                "Error: Offer model has no Id.",
                                "Warning: Offer model new is repeated; the first is kept."}));
}

// Shows that an offer's identity counts for Contains but only its id for Remove, and that the
// shared empty instances are const.
TEST(OffersCollectionTest, RemoveTakesWhateverIsStoredUnderTheIdAndTheSharedOnesCannotChange) {
    OffersCollection offers({MakeOffer("a", "1"), MakeOffer("b", "1")});
    // A different object with equal id and hash does not count as contained.
    EXPECT_FALSE(offers.Contains(MakeOffer("a", "1")));
    // The hash "2" differs from the stored "1", yet the stored "a" is removed.
    EXPECT_TRUE(offers.Remove(MakeOffer("a", "2")));
    EXPECT_FALSE(offers.Contains("a"));
    EXPECT_FALSE(offers.Remove(MakeOffer("a", "1")));
    EXPECT_THROW(static_cast<void>(offers.GetOffer("a")), Runtime::KeyNotFoundException);
    // "b" is still stored, and adding its id again throws instead of replacing it.
    EXPECT_THROW(offers.Add(MakeOffer("b", "2")), Runtime::ArgumentException);
    EXPECT_THROW(offers.Add(nullptr), Runtime::ArgumentNullException);
    // Checked at compile time: a non-const reference or pointee would let one user alter the
    // instance that all share.
    static_assert(std::is_same_v<decltype(OffersCollection::Empty()),
                                 const std::shared_ptr<const OffersCollection>&>);
    static_assert(std::is_same_v<decltype(SyncOffersResult::Empty()),
                                 const std::shared_ptr<const SyncOffersResult>&>);

    SyncOffersResult result;
    result.UnionWith(*SyncOffersResult::Empty());
    EXPECT_FALSE(result.HasChanges());
    SyncOffersResult added;
    added.AddOffer(MakeOffer("c", "1"), OfferSyncStatus::Added);
    result.UnionWith(added);
    // A union with an unchanged result must not clear the flag set by the one before.
    result.UnionWith(SyncOffersResult());
    EXPECT_TRUE(result.HasChanges());
    EXPECT_EQ(Describe(result), (std::vector<std::string>{"c:Added"}));
}

}  // namespace
}  // namespace Loomwork::Offers
