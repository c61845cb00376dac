#pragma once

// How a product on sale is paid for: the way a purchase widget offers, and what the player paid
// with, for the purchase's report.

#include <string>

#include "resources/resource_pairs.h"

namespace Game {

enum class ProductPaymentWay {
    None,
    Store,
    RewardedVideo,
    ResourcePrice,
};

struct ProductPayment {
    std::string iap;
    bool rewardedVideo = false;
    ResourceIntPair resource;
};

// The way of a product sold by the store product `iap`, for a video, or for `price`: the store
// wins, then the video, then the price; None when it has none of them.
[[nodiscard]] inline ProductPaymentWay PaymentWayOf(const std::string& iap, bool availableForVideo,
                                                    const ResourceIntPair& price) {
    if (!iap.empty()) {
        return ProductPaymentWay::Store;
    }
    if (availableForVideo) {
        return ProductPaymentWay::RewardedVideo;
    }
    return price.IsEmpty() ? ProductPaymentWay::None : ProductPaymentWay::ResourcePrice;
}

}  // namespace Game
