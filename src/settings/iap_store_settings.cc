/*
 * Searches the store catalogue for the record of a bundle or of a paid resource offer. Bundles
 * stand in two lists, plain and outfit, which one helper walks in that order; resource offers have
 * a list of their own. The lookups return pointers into those lists, or null, so a result holds
 * only while the settings live and their vectors stay unchanged.
 */
#include "settings/iap_store_settings.h"

#include <algorithm>

namespace Game {

namespace {

// The first match wins: if both lists hold a record of the same kind or offer id, the one in
// `bundles` hides the outfit one.
template <class Matches>
const IAPStoreBundleSettings* FindBundle(const std::vector<IAPStoreBundleSettings>& bundles,
                                         const std::vector<IAPStoreBundleSettings>& outfits,
                                         Matches matches) {
    for (const auto* list : {&bundles, &outfits}) {
        if (auto found = std::ranges::find_if(*list, matches); found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace

const IAPStoreBundleSettings* IAPStoreSettings::GetBundleSettings(IAPStoreBundleType type) const {
    // A record's type starts out as None, so without this test a record left at its default could
    // be returned.
    if (type == IAPStoreBundleType::None) {
        return nullptr;
    }
    return FindBundle(_bundles, _bundlesOutfit,
                      [type](const IAPStoreBundleSettings& bundle) { return bundle.type == type; });
}

const IAPStoreBundleSettings*
IAPStoreSettings::GetBundleSettings(const std::string& offerId) const {
    if (offerId.empty()) {
        return nullptr;
    }
    return FindBundle(_bundles, _bundlesOutfit, [&offerId](const IAPStoreBundleSettings& bundle) {
        return bundle.offerId == offerId;
    });
}

const IAPStoreResourceOfferSettings*
IAPStoreSettings::GetResourceOfferSettings(const std::string& offerId) const {
    if (offerId.empty()) {
        return nullptr;
    }
    const auto found =
        std::ranges::find(_resourceOffers, offerId, &IAPStoreResourceOfferSettings::offerId);
    return found == _resourceOffers.end() ? nullptr : &*found;
}

bool IAPStoreSettings::IsOutfitBundle(IAPStoreBundleType type) const {
    return type != IAPStoreBundleType::None
           && std::ranges::any_of(_bundlesOutfit, [type](const IAPStoreBundleSettings& bundle) {
                  return bundle.type == type;
              });
}

RUNTIME_ENUM_MEMBERS(IAPStoreColorType, BundleGreen, BundleMagenta, BundleYellow, BundleBlue,
                     BundleMaroon, BundlePurple, BundleJade, BundleMing, BundleLightPurple,
                     BundleDarkBlue, MineMinigameBrown, FastTravelLightBlue, SkipTimeBlue,
                     SkipTimePurple)

}  // namespace Game
