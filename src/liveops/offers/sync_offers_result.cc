/*
 * Gathers sync items and keeps a running flag for changes, so HasChanges need not search the list.
 */
#include "liveops/offers/sync_offers_result.h"

#include <utility>

namespace Loomwork::Offers {

RUNTIME_ENUM_MEMBERS(OfferSyncStatus, Unchanged, Changed, Added, Removed)

const std::shared_ptr<const SyncOffersResult>& SyncOffersResult::Empty() {
    // Created on first use and then shared for the rest of the program.
    static const std::shared_ptr<const SyncOffersResult> empty =
        std::make_shared<const SyncOffersResult>();
    return empty;
}

void SyncOffersResult::AddOffer(OfferPtr offer, OfferSyncStatus status) {
    _hasChanges = _hasChanges || status != OfferSyncStatus::Unchanged;
    _items.push_back(OfferSyncItem{std::move(offer), status});
}

// Appends without matching ids, so an offer found in both results is listed twice.
void SyncOffersResult::UnionWith(const SyncOffersResult& other) {
    _items.insert(_items.end(), other._items.begin(), other._items.end());
    _hasChanges = _hasChanges || other._hasChanges;
}

}  // namespace Loomwork::Offers
