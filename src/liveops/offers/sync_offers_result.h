#pragma once

// The change list of an offers synchronisation: items in the order they were added, and whether
// any of them is not Unchanged. Results are handed on as `const`; `Empty()` is shared.

#include <memory>
#include <vector>

#include "liveops/offers/offer.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork::Offers {

enum class OfferSyncStatus : int {
    Unchanged = 0,
    Changed = 1,
    Added = 2,
    Removed = 3,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(OfferSyncStatus);

struct OfferSyncItem {
    OfferPtr Offer;
    OfferSyncStatus Status = OfferSyncStatus::Unchanged;
};

class SyncOffersResult {
public:
    SyncOffersResult() = default;

    explicit SyncOffersResult(std::size_t capacity) { _items.reserve(capacity); }

    static const std::shared_ptr<const SyncOffersResult>& Empty();

    bool HasChanges() const { return _hasChanges; }

    const std::vector<OfferSyncItem>& Items() const { return _items; }

    void AddOffer(OfferPtr offer, OfferSyncStatus status);

    template <class Offers>
    void AddOffers(const Offers& offers, OfferSyncStatus status) {
        for (const OfferPtr& offer : offers) {
            AddOffer(offer, status);
        }
    }

    void UnionWith(const SyncOffersResult& other);

private:
    std::vector<OfferSyncItem> _items;
    bool _hasChanges = false;
};

using SyncOffersResultPtr = std::shared_ptr<const SyncOffersResult>;

}  // namespace Loomwork::Offers
