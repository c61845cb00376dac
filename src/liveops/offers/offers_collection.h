#pragma once

// Offers keyed by id, enumerated in the order they were added (a removed id leaves no gap).
// Collections are handed to readers as `const`: the shared `Empty()` one in particular cannot
// be changed by anybody.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "liveops/offers/offer.h"
#include "platform/runtime/ordered_map.h"

namespace Loomwork::Offers {

class OffersCollection {
public:
    using Map = Runtime::OrderedMap<std::string, OfferPtr>;

    class const_iterator {
    public:
        explicit const_iterator(Map::const_iterator at) : _at(at) {}

        const OfferPtr& operator*() const { return _at->second; }

        const OfferPtr* operator->() const { return &_at->second; }

        const_iterator& operator++() {
            ++_at;
            return *this;
        }

        bool operator==(const const_iterator&) const = default;

    private:
        Map::const_iterator _at;
    };

    OffersCollection() = default;
    // Every offer added by its id; a repeated id is an argument error.
    explicit OffersCollection(const std::vector<OfferPtr>& offers);

    // The one shared empty collection.
    static const std::shared_ptr<const OffersCollection>& Empty();

    std::size_t Count() const { return _offers.size(); }

    bool Contains(const std::string& id) const { return _offers.contains(id); }

    // Whether this very offer object is stored under its id; null is an argument-null error
    // "offer".
    bool Contains(const OfferPtr& offer) const;
    // The offer with that id; a missing id is a key-not-found error.
    const OfferPtr& GetOffer(const std::string& id) const;
    // The offer with that id, or null.
    OfferPtr FindOffer(const std::string& id) const;

    // Null is an argument-null error "offer"; an id present already an argument error.
    void Add(OfferPtr offer);
    // Removes whatever is stored under the offer's id; null is an argument-null error "offer".
    bool Remove(const OfferPtr& offer);

    bool RemoveById(const std::string& id) { return _offers.erase(id) > 0; }

    void Clear() { _offers.clear(); }

    std::vector<OfferPtr> ToVector() const;

    const_iterator begin() const { return const_iterator(_offers.begin()); }

    const_iterator end() const { return const_iterator(_offers.end()); }

private:
    Map _offers;
};

using OffersPtr = std::shared_ptr<const OffersCollection>;

}  // namespace Loomwork::Offers
