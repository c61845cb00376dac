#pragma once

// One outfit of the wardrobe settings as it is sold: its item id, the store product that sells it
// (may be empty), whether a rewarded video gives it and its resource price (empty for none).

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_pairs.h"

namespace Game {

class CharacterOutfitItem {
public:
    CharacterOutfitItem() = default;

    CharacterOutfitItem(std::string itemId, std::string iap, bool availableForVideo,
                        ResourceIntPair price)
        : _itemId(std::move(itemId))
        , _iap(std::move(iap))
        , _availableForVideo(availableForVideo)
        , _price(price) {}

    const std::string& ItemId() const { return _itemId; }

    const std::string& Iap() const { return _iap; }

    bool AvailableForVideo() const { return _availableForVideo; }

    const ResourceIntPair& Price() const { return _price; }

    // A store product, a rewarded video or a resource price.
    bool IsAvailableForPurchase() const {
        return !_iap.empty() || _availableForVideo || !_price.IsEmpty();
    }

    template <class Self = CharacterOutfitItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemId", &Self::_itemId, kAuthored),
                          Field("_iap", &Self::_iap, kAuthored),
                          Field("_availableForVideo", &Self::_availableForVideo, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    std::string _itemId;
    std::string _iap;
    bool _availableForVideo = false;
    ResourceIntPair _price;
};

}  // namespace Game
