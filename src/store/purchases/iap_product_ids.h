#pragma once

// The store's product ids as the game names them (the store adds the application's prefix):
// the no-ads products, the store bundles' products and the product families of the purchase
// report.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/iap_store_bundle_type.h"

namespace Game {

class IapProductIds {
public:
    IapProductIds() = delete;

    // "noads", "noads2", "noads30" ... "noads4", in the store's order.
    static std::span<const std::string_view> EnumerateNoAdsIds();
    // Exact, case-sensitive.
    static bool IsNoAds(std::string_view productId);

    // "" for None, StarterPack, Count and any value outside the table.
    static std::string IapProductIdByBundleType(IAPStoreBundleType type);

    // "Offer", "ClientOffer", "DoubleClientOffer", "FreePaidOffer", "EventOffer" or
    // "EventPremium" by the id's prefix, tested in that order; none otherwise.
    static std::optional<std::string> GetFamily(std::string_view productId);
};

}  // namespace Game
