/*
 * Holds fixed tables of store product ids and answers lookups on them: membership for the no-ads
 * products, position for the store bundles and prefix for the families. The lookups keep no state,
 * and an id or type that matches nothing gives false, an empty string or no value rather than an
 * error.
 */
#include "store/purchases/iap_product_ids.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Game {

namespace {

constexpr std::array<std::string_view, 13> kNoAdsIds = {
    "noads",  "noads2", "noads30", "noads20", "noads15", "noads12", "noads10",
    "noads9", "noads8", "noads7",  "noads6",  "noads5",  "noads4"};

// Indexed by the bundle type's value, from FactoryPack (1) to SkipTimeResourceSuperPack (29).
constexpr std::array<std::string_view, 29> kBundleIds = {
    "factorypack",     "winterpack",        "desertpack",        "swamppack",
    "stonepack",       "sakurapack",        "starterpacknew",    "middleearthpack",
    "stoneislandpack", "foodpack",          "treespack",         "farmerpack",
    "minerpack",       "breederpack",       "gemspack",          "breederpacksale",
    "minerpacksale",   "gemspack2",         "gemspack3",         "raidstarterpack",
    "glifspack",       "damagecrafterpack", "healthcrafterpack", "fashionpackpink",
    "fashionpackpunk", "diggerpack3",       "fasttravelpack0",   "skiptimepack0",
    "skiptimepack1"};

// No prefix here is the beginning of another, so at most one can match an id: "clientoffer3" does
// not start with "offer". A longer prefix that extends an existing one would have to stand before
// it, since the first match wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFamilies = {{
    {"offer", "Offer"},
    {"clientoffer", "ClientOffer"},
    {"doubleclientoffer", "DoubleClientOffer"},
    {"fpoffer", "FreePaidOffer"},
    {"eventoffer", "EventOffer"},
    {"eventpass", "EventPremium"},
}};

}  // namespace

std::span<const std::string_view> IapProductIds::EnumerateNoAdsIds() {
    // The span views an array with static storage, so callers may keep it.
    return kNoAdsIds;
}

bool IapProductIds::IsNoAds(std::string_view productId) {
    return std::ranges::find(kNoAdsIds, productId) != kNoAdsIds.end();
}

std::string IapProductIds::IapProductIdByBundleType(IAPStoreBundleType type) {
    // Values start at 1 and the table at 0: type 1 gives index 0, "factorypack", and type 29 gives
    // index 28, "skiptimepack1". Type 0 gives -1 and is turned away by the range check, which must
    // precede the unsigned cast.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(kBundleIds.size())) {
        return "";
    }
    return std::string(kBundleIds[static_cast<std::size_t>(index)]);
}

std::optional<std::string> IapProductIds::GetFamily(std::string_view productId) {
    for (const auto& [prefix, family] : kFamilies) {
        // For example, "offer51" gives "Offer" and "fpoffer1" gives "FreePaidOffer".
        if (!productId.empty() && productId.starts_with(prefix)) {
            return std::string(family);
        }
    }
    return std::nullopt;
}

}  // namespace Game
