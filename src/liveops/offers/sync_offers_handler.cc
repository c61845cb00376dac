/*
 * Subscribes to the service's completed syncs and either forwards each result or counts it. The
 * snapshot in `_baseOffers` is taken at the moment delivery stops, in the constructor or in
 * SetSyncAllowed, and is what the later comparison starts from.
 */
#include "liveops/offers/sync_offers_handler.h"

#include <utility>

#include "liveops/offers/offers_service.h"
#include "liveops/offers/offers_service_utils.h"

namespace Loomwork::Offers {

SyncOffersHandler::SyncOffersHandler(Callback callback, bool syncAllowed)
    : _action(std::move(callback))
    , _syncAllowed(syncAllowed) {
    if (!syncAllowed) {
        _baseOffers = CurrentOffers();
    }
    _subscription = OffersService::Instance().SyncOffersCompleted().Subscribe(
        this, &SyncOffersHandler::OnSyncOffersCompleted);
}

std::vector<OfferPtr> SyncOffersHandler::CurrentOffers() {
    const OffersPtr offers = OffersService::Instance().Offers();
    return offers ? offers->ToVector() : std::vector<OfferPtr>();
}

void SyncOffersHandler::SetSyncAllowed(bool value) {
    // Disallowing twice must not take a second snapshot, or changes since the first would be lost.
    if (value == _syncAllowed) {
        return;
    }
    _syncAllowed = value;
    if (!value) {
        _baseOffers = CurrentOffers();
        return;
    }
    if (_skippedSyncCount == 0) {
        return;
    }
    _skippedSyncCount = 0;
    std::vector<OfferPtr> current = CurrentOffers();
    const SyncOffersResultPtr comparison = OffersServiceUtils::MergeOffers(_baseOffers, current);
    // Count and snapshot are settled before the callback runs.
    _baseOffers = std::move(current);
    if (comparison->HasChanges() && _action) {
        _action(comparison);
    }
}

void SyncOffersHandler::Dispose() {
    // Also silences a later SetSyncAllowed(true), which calls the callback without the
    // subscription.
    _action = nullptr;
    _subscription.Reset();
}

void SyncOffersHandler::OnSyncOffersCompleted(const SyncOffersResultPtr& result) {
    if (_syncAllowed) {
        if (_action) {
            _action(result);
        }
        return;
    }
    ++_skippedSyncCount;
}

}  // namespace Loomwork::Offers
