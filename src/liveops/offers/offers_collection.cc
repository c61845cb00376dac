#include "liveops/offers/offers_collection.h"

#include "platform/runtime/exception.h"

namespace Loomwork::Offers {

OffersCollection::OffersCollection(const std::vector<OfferPtr>& offers) {
    for (const OfferPtr& offer : offers) {
        Add(offer);
    }
}

const std::shared_ptr<const OffersCollection>& OffersCollection::Empty() {
    static const std::shared_ptr<const OffersCollection> empty =
        std::make_shared<const OffersCollection>();
    return empty;
}

bool OffersCollection::Contains(const OfferPtr& offer) const {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    const auto found = _offers.find(offer->Id());
    return found != _offers.end() && found->second == offer;
}

const OfferPtr& OffersCollection::GetOffer(const std::string& id) const {
    const auto found = _offers.find(id);
    if (found == _offers.end()) {
        throw Runtime::KeyNotFoundException("The given key '" + id
                                            + "' was not present in the dictionary.");
    }
    return found->second;
}

OfferPtr OffersCollection::FindOffer(const std::string& id) const {
    const auto found = _offers.find(id);
    return found == _offers.end() ? nullptr : found->second;
}

void OffersCollection::Add(OfferPtr offer) {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    const std::string id = offer->Id();
    if (!_offers.try_emplace(id, std::move(offer)).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + id);
    }
}

bool OffersCollection::Remove(const OfferPtr& offer) {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    return _offers.erase(offer->Id()) > 0;
}

std::vector<OfferPtr> OffersCollection::ToVector() const {
    std::vector<OfferPtr> offers;
    offers.reserve(_offers.size());
    for (const auto& [id, offer] : _offers) {
        offers.push_back(offer);
    }
    return offers;
}

}  // namespace Loomwork::Offers
