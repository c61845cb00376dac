#pragma once

// The colour theme of a special offer. A header of its own, so that the offer buttons, which
// only name the colour, do not read the store settings' (iap_settings.h).

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The colour theme of a special offer.
enum class ResourceSpecialOfferColor : std::int32_t {
    Blue = 0,
    Green = 1,
    Violet = 2,
    Orange = 3,
    Maroon = 4,
    Purple = 5,
    Jade = 6,
    Ming = 7,
    LightPurple = 8,
    DarkBlue = 9,
    XMasGreen = 10,
    Brown = 11,
    PinkValentine = 12,
    Easter = 13,
    Sakura = 14,
    July4 = 15,
    BlackFriday = 16,
    Xmas24 = 17,
};
RUNTIME_TYPE_NAME(ResourceSpecialOfferColor, "Game.ResourceSpecialOfferColor");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceSpecialOfferColor);

}  // namespace Game
