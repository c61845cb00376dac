/*
 * Derives hue, saturation, brightness and hex texts from the red, green and blue channels. The
 * float measures here start from the largest and smallest of the three, so alpha plays no part in
 * them. The byte colour's measures convert to a float colour and use the same formulas. Hex text
 * goes the other way: a float colour becomes bytes first, so both kinds share one format.
 */
#include "extensions/core/color_extensions.h"

#include <algorithm>
#include <cmath>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/mathf.h"
#include "platform/runtime/format.h"

namespace Tarn::Extensions {

namespace {

float Highest(const Engine::Color& c) {
    return std::max({c.r, c.g, c.b});
}

float Lowest(const Engine::Color& c) {
    return std::min({c.r, c.g, c.b});
}

// The sum is an int, so 200 + 100 is 300 and is capped at 255; added in a byte it would wrap to
// 44.
std::uint8_t Brighten(std::uint8_t channel, std::uint8_t shift) {
    return static_cast<std::uint8_t>(std::min(channel + shift, 255));
}

}  // namespace

float ColorExtensions::GetBrightness(const Color& c) {
    return (Highest(c) + Lowest(c)) / 2;
}

int ColorExtensions::GetHue(const Color& c) {
    const float high = Highest(c);
    const float difference = high - Lowest(c);
    // A grey has no hue, and the divisions below would divide by zero.
    if (difference == 0) {
        return 0;
    }
    float hue;
    // Exact comparison works because high is a copy of one of the channels. A tie goes to the
    // earlier branch: yellow (1, 1, 0) gives 1 here, so 60 degrees.
    if (high == c.r) {
        hue = (c.g - c.b) / difference;
    } else if (high == c.g) {
        hue = (c.b - c.r) / difference + 2;
    } else {
        hue = (c.r - c.g) / difference + 4;
    }
    hue *= 60;
    // Only the red branch with more blue than green goes below zero: (1, 0, 0.5) gives -0.5, then
    // -30, then 330.
    if (hue < 0) {
        hue += 360;
    }
    return static_cast<int>(std::nearbyint(hue));
}

float ColorExtensions::GetSaturation(const Color& c) {
    const float high = Highest(c);
    const float low = Lowest(c);
    // Returning here also keeps black and white away from the divisions below, whose divisors
    // would be 0 for them.
    if (Engine::Mathf::Approximately(high, low)) {
        return 0;
    }
    if ((high + low) / 2 <= 0.5f) {
        return (high - low) / (high + low);
    }
    return (high - low) / (2 - high - low);
}

Engine::Color ColorExtensions::Shift(const Color& c, float shift) {
    return {NumericExtensions::Clamp01(c.r + shift), NumericExtensions::Clamp01(c.g + shift),
            NumericExtensions::Clamp01(c.b + shift), c.a};
}

std::string ColorExtensions::ToHex(const Color& c) {
    return Color32Extensions::ToHex(Engine::Color32::From(c));
}

std::string Color32Extensions::ToHex(const Color32& c) {
    return Runtime::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

float Color32Extensions::GetBrightness(const Color32& c) {
    return ColorExtensions::GetBrightness(Engine::Color::From(c));
}

float Color32Extensions::GetSaturation(const Color32& c) {
    return ColorExtensions::GetSaturation(Engine::Color::From(c));
}

float Color32Extensions::GetLight(const Color32& c) {
    return ColorExtensions::GetLight(Engine::Color::From(c));
}

float Color32Extensions::GetHue(const Color32& c) {
    return static_cast<float>(ColorExtensions::GetHue(Engine::Color::From(c)));
}

Engine::Color32 Color32Extensions::Shift(const Color32& c, std::uint8_t shift) {
    return {Brighten(c.r, shift), Brighten(c.g, shift), Brighten(c.b, shift), c.a};
}

}  // namespace Tarn::Extensions
