#pragma once

// Holds back the offers service's sync results from a screen or manager that must not hear
// them while it is busy. While allowed, every result is delivered as it comes; while not, the
// syncs are only counted, and on allowing again one comparison of the offers as last delivered
// with the offers now is delivered, when it has changes.

#include <functional>
#include <vector>

#include "liveops/offers/offers_collection.h"
#include "liveops/offers/sync_offers_result.h"
#include "platform/runtime/event.h"

namespace Loomwork::Offers {

class SyncOffersHandler {
public:
    using Callback = std::function<void(const SyncOffersResultPtr&)>;

    // Disallowed, it reads the service's offers, which needs the service to be ready.
    SyncOffersHandler(Callback callback, bool syncAllowed);
    SyncOffersHandler(const SyncOffersHandler&) = delete;
    SyncOffersHandler& operator=(const SyncOffersHandler&) = delete;

    ~SyncOffersHandler() { Dispose(); }

    bool SyncAllowed() const { return _syncAllowed; }

    void SetSyncAllowed(bool value);

    // Nothing reaches the callback afterwards.
    void Dispose();

private:
    void OnSyncOffersCompleted(const SyncOffersResultPtr& result);
    static std::vector<OfferPtr> CurrentOffers();

    Callback _action;
    std::vector<OfferPtr> _baseOffers;
    int _skippedSyncCount = 0;
    bool _syncAllowed;
    Runtime::ScopedSubscription _subscription;
};

}  // namespace Loomwork::Offers
