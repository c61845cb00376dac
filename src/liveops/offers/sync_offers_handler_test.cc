/*
 * Drives a handler with real service syncs and checks what reaches its callback. The fixture
 * starts the service with one provider holding offer "a", each SyncTo publishes a new set, and the
 * callback from Record keeps every delivered result as text.
 */
#include "liveops/offers/sync_offers_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/offers/offers_service.h"
#include "liveops/offers/offers_test_support.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Offers {
namespace {

using Testing::Describe;
using Testing::FakeOffersProvider;
using Testing::MakeOffer;

class SyncOffersHandlerTest : public Testing::OffersTest {
protected:
    void SetUp() override {
        _provider = std::make_shared<FakeOffersProvider>("p", std::vector{MakeOffer("a", "1")});
        StartService({_provider});
    }

    // One service sync to these offers.
    void SyncTo(std::vector<OfferPtr> offers) {
        _provider->nextOffers = std::move(offers);
        Runtime::Task<SyncOffersResultPtr> sync = OffersService::Instance().SyncOffersAsync({});
        // Lets the sync finish on this thread; the check below does not wait.
        Runtime::MainThreadContext::RunPending();
        ASSERT_TRUE(sync.IsCompletedSuccessfully());
    }

    SyncOffersHandler::Callback Record() {
        return [this](const SyncOffersResultPtr& result) {
            delivered.push_back(Describe(*result));
        };
    }

    std::shared_ptr<FakeOffersProvider> _provider;
    std::vector<std::vector<std::string>> delivered;
};

// A sync is skipped just before Dispose, so allowing again has a pending change to report, and
// still nothing may arrive.
TEST_F(SyncOffersHandlerTest, AllowedItDeliversEveryResultAndAfterDisposeNothing) {
    SyncOffersHandler handler(Record(), true);
    SyncTo({MakeOffer("a", "1")});
    SyncTo({MakeOffer("a", "2")});
    EXPECT_EQ(delivered, (std::vector<std::vector<std::string>>{{"a:Unchanged"}, {"a:Changed"}}));
    handler.SetSyncAllowed(false);
    SyncTo({});
    handler.Dispose();
    handler.SetSyncAllowed(true);
    SyncTo({MakeOffer("b", "1")});
    EXPECT_EQ(delivered.size(), 2U);
}

// Covers three rounds of holding back: no sync at all, syncs that cancel out, and syncs that leave
// a difference.
TEST_F(SyncOffersHandlerTest, DisallowedItDeliversOneNetComparisonOnlyWhenSomethingChanged) {
    SyncOffersHandler handler(Record(), false);
    handler.SetSyncAllowed(true);  // no sync in between
    handler.SetSyncAllowed(false);
    SyncTo({MakeOffer("a", "1"), MakeOffer("b", "1")});
    SyncTo({MakeOffer("a", "1")});
    handler.SetSyncAllowed(true);  // added and removed again: no net change
    EXPECT_TRUE(delivered.empty());
    handler.SetSyncAllowed(false);
    SyncTo({MakeOffer("c", "1")});
    SyncTo({MakeOffer("c", "1"), MakeOffer("d", "1")});
    handler.SetSyncAllowed(true);
    // The two syncs arrive as one result measured against {a}: new offers in their order first,
    // the removed one last.
    EXPECT_EQ(delivered,
              (std::vector<std::vector<std::string>>{{"c:Added", "d:Added", "a:Removed"}}));
}

}  // namespace
}  // namespace Loomwork::Offers
