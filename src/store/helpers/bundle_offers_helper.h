#pragma once

// Which outfit bundle of the store catalogue sells a backpack or a wardrobe item (the first in
// the catalogue's order whose rewards name it exactly), for the backpack collection's cards and
// the wardrobe, the marking of a bundle's backpacks as seen and new once its offer shows, and
// whether the starter pack sells now.

#include <string>

#include "settings/iap_store_bundle_type.h"

namespace Game {

struct IAPStoreBundleSettings;

class BundleOffersHelper {
public:
    BundleOffersHelper() = delete;

    [[nodiscard]] static const IAPStoreBundleSettings*
    GetBundleContainingBackpack(const std::string& backpackId);

    [[nodiscard]] static const IAPStoreBundleSettings*
    GetBundleContainingWardrobeItem(const std::string& wardrobeItemId);

    // Nothing for a kind that is no outfit bundle, or without a save.
    static void MarkBackpacksSeen(IAPStoreBundleType bundleType);

    // The starter pack's switch is on, its store product named, its mission completed and the
    // pack not bought yet; false without a save.
    [[nodiscard]] static bool IsStarterPackOnSale();
};

}  // namespace Game
