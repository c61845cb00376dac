#pragma once

// The special-offer colour family that matches a store colour (the remote offer popups colour
// their cards with it); the store's own colours without a family of their own read as green.

#include "buildings/offer_trader_services.h"
#include "settings/iap_settings.h"

namespace Game {

class ColorMatchHelper {
public:
    ColorMatchHelper() = delete;

    [[nodiscard]] static constexpr ResourceSpecialOfferColor
    ResourceSpecialOfferColorByStoreColor(IAPStoreColorType storeColor) {
        using enum IAPStoreColorType;
        switch (storeColor) {
        case BundleMagenta:
            return ResourceSpecialOfferColor::Violet;
        case BundleYellow:
            return ResourceSpecialOfferColor::Orange;
        case BundleBlue:
            return ResourceSpecialOfferColor::Blue;
        case BundleMaroon:
            return ResourceSpecialOfferColor::Maroon;
        case BundlePurple:
            return ResourceSpecialOfferColor::Purple;
        case BundleJade:
            return ResourceSpecialOfferColor::Jade;
        case BundleMing:
            return ResourceSpecialOfferColor::Ming;
        case BundleLightPurple:
            return ResourceSpecialOfferColor::LightPurple;
        case BundleDarkBlue:
            return ResourceSpecialOfferColor::DarkBlue;
        default:
            return ResourceSpecialOfferColor::Green;
        }
    }
};

}  // namespace Game
