#pragma once

// Offers keyed by id, enumerated in the order they were added. Collections are handed to
// readers as `const`: the shared `Empty()` one in particular cannot be changed by anybody.

#include <memory>
#include <string>
#include <vector>

#include "liveops/inbox/items_by_id.h"
#include "liveops/offers/offer.h"

namespace Loomwork::Offers {

inline constexpr char kOfferArgument[] = "offer";

class OffersCollection final : public Inbox::ItemsById<const IOffer, kOfferArgument> {
public:
    using ItemsById::ItemsById;

    // The one shared empty collection.
    static const std::shared_ptr<const OffersCollection>& Empty();

    // The offer with that id; a missing id is a key-not-found error.
    const OfferPtr& GetOffer(const std::string& id) const;

    OfferPtr FindOffer(const std::string& id) const { return Find(id); }

    // Removes whatever is stored under the offer's id; null is an argument-null error "offer".
    bool Remove(const OfferPtr& offer) { return _items.erase(RequireItem(offer).Id()) > 0; }

    bool RemoveById(const std::string& id) { return _items.erase(id) > 0; }
};

using OffersPtr = std::shared_ptr<const OffersCollection>;

}  // namespace Loomwork::Offers
