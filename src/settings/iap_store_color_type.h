#pragma once

// The colour of a store bundle and of its offer button. A header of its own, so that the offer
// buttons, which only name the colour, do not read the store catalogue's settings.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class IAPStoreColorType : std::int32_t {
    BundleGreen = 0,
    BundleMagenta = 1,
    BundleYellow = 2,
    BundleBlue = 3,
    BundleMaroon = 4,
    BundlePurple = 5,
    BundleJade = 6,
    BundleMing = 7,
    BundleLightPurple = 8,
    BundleDarkBlue = 9,
    MineMinigameBrown = 10,
    FastTravelLightBlue = 11,
    SkipTimeBlue = 12,
    SkipTimePurple = 13,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(IAPStoreColorType);
RUNTIME_TYPE_NAME(IAPStoreColorType, "Game.IAPStoreColorType");

}  // namespace Game
