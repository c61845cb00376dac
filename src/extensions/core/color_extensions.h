#pragma once

// Helpers on float and byte colours: replacing channels, hue, saturation, brightness and light,
// brightening, hex texts ("#RRGGBBAA", upper case) and the packed 0xAARRGGBB integer.
//
// A colour becomes bytes by Engine::Color32::From (each channel clamped to [0, 1], times 255,
// rounded halves to even); bytes become a colour by dividing by 255.

#include <cstdint>
#include <string>

#include "platform/engine/color.h"

namespace Tarn::Extensions {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    using Color = Engine::Color;

    static Color Set(const Color&, float r, float g, float b, float a) { return {r, g, b, a}; }

    static Color SetR(Color c, float value) {
        c.r = value;
        return c;
    }

    static Color SetG(Color c, float value) {
        c.g = value;
        return c;
    }

    static Color SetB(Color c, float value) {
        c.b = value;
        return c;
    }

    static Color SetA(Color c, float value) {
        c.a = value;
        return c;
    }

    static Color SetRGB(const Color& c, float r, float g, float b) { return {r, g, b, c.a}; }

    static Color SetRGB(const Color& c, const Color& rgb) { return {rgb.r, rgb.g, rgb.b, c.a}; }

    // (max(r, g, b) + min(r, g, b)) / 2.
    static float GetBrightness(const Color& c);

    // Whole degrees 0 to 360 (a hue just below 360 rounds to 360); 0 for greys.
    static int GetHue(const Color& c);

    // 0 to 1; 0 when the largest and smallest channels are about equal.
    static float GetSaturation(const Color& c);

    // 0.2 r + 0.7 g + 0.1 b.
    static float GetLight(const Color& c) { return 0.2f * c.r + 0.7f * c.g + 0.1f * c.b; }

    // r, g and b each raised by `shift` and clamped to [0, 1]; alpha unchanged.
    static Color Shift(const Color& c, float shift);

    static std::string ToHex(const Color& c);
};

class Color32Extensions {
public:
    Color32Extensions() = delete;

    using Color32 = Engine::Color32;

    static Color32 Set(const Color32&, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a) {
        return {r, g, b, a};
    }

    static Color32 SetR(Color32 c, std::uint8_t value) {
        c.r = value;
        return c;
    }

    static Color32 SetG(Color32 c, std::uint8_t value) {
        c.g = value;
        return c;
    }

    static Color32 SetB(Color32 c, std::uint8_t value) {
        c.b = value;
        return c;
    }

    static Color32 SetA(Color32 c, std::uint8_t value) {
        c.a = value;
        return c;
    }

    static Color32 SetRGB(const Color32& c, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {r, g, b, c.a};
    }

    static Color32 SetRGB(const Color32& c, const Color32& rgb) {
        return {rgb.r, rgb.g, rgb.b, c.a};
    }

    // 0xAARRGGBB.
    static std::uint32_t ToUInt(const Color32& c) {
        return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    }

    static Color32 ToColor32(std::uint32_t color) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 24)};
    }

    static std::string ToHex(const Color32& c);

    // As for the float colour of c.
    static float GetBrightness(const Color32& c);
    static float GetSaturation(const Color32& c);
    static float GetLight(const Color32& c);
    static float GetHue(const Color32& c);

    // r, g and b each raised by `shift`, capped at 255; alpha unchanged.
    static Color32 Shift(const Color32& c, std::uint8_t shift);
};

}  // namespace Tarn::Extensions
