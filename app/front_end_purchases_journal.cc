/*
 * Puts purchases and offer syncs into lines for the front end, through two subscriptions that the
 * front end is given to keep.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "liveops/offers/offers_service.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "save/purchases_journal.h"
#include "store/purchases/offers_purchases.h"

namespace Game {

// Each purchase as the journal records it, and each sync of the offers inbox as it starts (a
// purchase asks for one).
void WatchPurchasesJournal(FrontEnd& frontEnd) {
    frontEnd.Keep(OffersPurchases::PurchaseRecorded().Subscribe(
        [&frontEnd](const std::string& productId, const PurchaseJournalProductData& entry) {
            std::string resources;
            // The resources may be absent; then, or when there are none, nothing about them is
            // printed. Otherwise the first is led by ", granting " and the rest by commas, so two
            // read ", granting A 5, B 10".
            if (entry.Resources()) {
                for (const auto& [type, amount] : *entry.Resources()) {
                    resources += (resources.empty() ? ", granting " : ", ")
                                 + Runtime::EnumName(type) + " " + std::to_string(amount);
                }
            }
            frontEnd.Show("Purchases journal",
                          Runtime::Format("{0} bought {1} time(s){2}{3}.", productId, entry.Count(),
                                          entry.IsRemoteOffer() ? " (offer)" : "", resources));
        }));
    frontEnd.Keep(Loomwork::Offers::OffersService::Instance().SyncOffersStarted().Subscribe(
        [&frontEnd] { frontEnd.Show("Offers inbox", "a sync starts."); }));
}

}  // namespace Game
