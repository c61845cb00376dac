/*
 * Subscribes to the offers service's sync-completed event and prints one line for each item of a
 * result, with the offer's id, type and sync status.
 */
#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "liveops/offers/offer.h"
#include "liveops/offers/offers_service.h"
#include "liveops/offers/sync_offers_result.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"

namespace Game {

// The offers inbox as the store's offer screens would read it: what each sync brought.
void WatchOffersInbox(FrontEnd& frontEnd) {
    using Loomwork::Offers::OffersService;
    // The callback holds the front end by reference, so the front end must outlive this
    // subscription.
    frontEnd.Keep(OffersService::Instance().SyncOffersCompleted().Subscribe(
        [&frontEnd](const Loomwork::Offers::SyncOffersResultPtr& result) {
            // A sync without items prints nothing.
            for (const Loomwork::Offers::OfferSyncItem& item : result->Items()) {
                frontEnd.Show("Offers inbox",
                              Runtime::Format("offer {0} ({1}): {2}.", item.Offer->Id(),
                                              Runtime::EnumName(item.Offer->Type()),
                                              Runtime::EnumName(item.Status)));
            }
        }));
}

}  // namespace Game
