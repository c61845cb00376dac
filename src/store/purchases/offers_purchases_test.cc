/*
 * Checks what a recorded purchase leaves in the journal and when the offers provider is asked to
 * sync. Tests move the clock with Advance, in milliseconds, and count the "sync" calls the fake
 * provider has logged.
 */
#include "store/purchases/offers_purchases.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/offers/offers_test_support.h"
#include "platform/runtime/clock.h"
#include "save/purchases_journal.h"
#include "save/save_test_support.h"
#include "store/rewards/products.h"

namespace Game {
namespace {

using Loomwork::Offers::Testing::FakeOffersProvider;

class OffersPurchasesTest : public Loomwork::Offers::Testing::OffersTest {
protected:
    OffersPurchasesTest() {
        Testing::InstallSettings("{}");
        Testing::InstallSaveProvider(std::make_shared<Testing::RecordingProvider>());
        StartService({_provider});
    }

    int Syncs() const {
        return static_cast<int>(
            std::count(_provider->calls.begin(), _provider->calls.end(), "sync"));
    }

    // Initialised in the class, so it exists before the constructor body hands it to StartService.
    std::shared_ptr<FakeOffersProvider> _provider = std::make_shared<FakeOffersProvider>("p");
};

TEST_F(OffersPurchasesTest, TwoCoinPacksSumTheirMoneyKeepTheLastDateAndSyncThreeSecondsLater) {
    const std::vector<std::shared_ptr<IProduct>> pack = {
        std::make_shared<ResourceProduct>(ResourceType::Money, 500)};
    OffersPurchases::AddPurchase("coins_500", pack);
    // 2980 ms stops 20 ms short of the 3 s delay; the 40 ms that follow end 20 ms past it.
    Advance(2980);
    EXPECT_EQ(Syncs(), 0) << "a purchase asks for a sync 3 s on";
    Advance(40);
    EXPECT_EQ(Syncs(), 1);

    // The same id reaches the same entry, so its money becomes 500 + 500 = 1000 and its count 2.
    OffersPurchases::AddPurchase("coins_500", pack);
    // The clock is not advanced after the purchase, so this time can be compared exactly with the
    // entry's last date.
    const std::int64_t second = Runtime::ToUnixTimeSeconds(Runtime::DateTime::UtcNow());
    const PurchaseJournalProductData& entry =
        CurrentPurchasesJournal()->GetProductData("coins_500");
    EXPECT_EQ(entry.Count(), 2);
    EXPECT_EQ(entry.Resources()->at(ResourceType::Money), 1000);
    EXPECT_EQ(entry.LastDate(), second);
    EXPECT_FALSE(entry.IsRemoteOffer());
    Advance(3020);
    EXPECT_EQ(Syncs(), 2);
}

TEST_F(OffersPurchasesTest, KindsWithoutResourcesAreCountedWithoutATotal) {
    OffersPurchases::AddPurchase("offer51");
    // The temporary product lives until the end of the full expression, which keeps the raw
    // pointer valid throughout the call.
    OffersPurchases::AddPurchase("skin_pack",
                                 std::make_shared<OutfitProduct>("hat", nullptr).get());
    EXPECT_FALSE(CurrentPurchasesJournal()->GetProductData("skin_pack").Resources());
    EXPECT_EQ(CurrentPurchasesJournal()->GetProductData("skin_pack").Count(), 1);
    EXPECT_TRUE(CurrentPurchasesJournal()->GetProductData("offer51").IsRemoteOffer());
    // No time passes between the two purchases, so both delays are over after these 3020 ms.
    Advance(3020);
    EXPECT_EQ(Syncs(), 1) << "the two purchases' syncs are one";
}

}  // namespace
}  // namespace Game
