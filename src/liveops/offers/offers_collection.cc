/*
 * Supplies the shared empty collection and the strict lookup by id, which throws where FindOffer
 * does not.
 */
#include "liveops/offers/offers_collection.h"

#include "platform/runtime/exception.h"

namespace Loomwork::Offers {

const std::shared_ptr<const OffersCollection>& OffersCollection::Empty() {
    static const std::shared_ptr<const OffersCollection> empty =
        std::make_shared<const OffersCollection>();
    return empty;
}

const OfferPtr& OffersCollection::GetOffer(const std::string& id) const {
    const auto found = _items.find(id);
    if (found == _items.end()) {
        throw Runtime::KeyNotFoundException("The given key '" + id
                                            + "' was not present in the dictionary.");
    }
    // The reference points into the collection, so a caller that may outlive it must copy the
    // pointer.
    return found->second;
}

}  // namespace Loomwork::Offers
