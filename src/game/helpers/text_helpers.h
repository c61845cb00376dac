#pragma once

// Short texts of the game's screens: a multiplier ("x3") and the display forms of the player's
// backend user id.

#include <string>
#include <string_view>

namespace Game {

class StringFormats {
public:
    StringFormats() = delete;

    // "x" and the whole number: 3 gives "x3", -2 gives "x-2".
    static std::string ToXString(int value);
};

class SocialUtilities {
public:
    SocialUtilities() = delete;

    // The id without its "T:_" prefix (the settings screen copies this form).
    static std::string TrimSocialID(std::string_view id);

    // The form shown: after the prefix the rest when the id has at most 13 characters, else 10;
    // without it the whole id below 11 characters, else its first 10.
    static std::string TrimShortSocialID(std::string_view id);
};

}  // namespace Game
