#pragma once

// Colours: Color holds float channels (usually 0 ... 1, brighter for high-dynamic-range values),
// Color32 holds bytes. == on Color is approximate, as on Vector4. Converting to Color32 clamps
// each channel to [0, 1] and rounds channel * 255 to the nearest byte, halves to even.
//
// HSV values are all in [0, 1] (a hue of 1 is a full turn). `Linear()` and `Gamma()` convert the
// colour channels through the sRGB curve and leave alpha as it is.

#include <cstdint>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

struct Color32;

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color Red() { return {1, 0, 0, 1}; }

    static constexpr Color Green() { return {0, 1, 0, 1}; }

    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }

    static constexpr Color Black() { return {0, 0, 0, 1}; }

    static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }

    static constexpr Color Cyan() { return {0, 1, 1, 1}; }

    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // The same colour with another opacity.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static Color From(const Color32& color);

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    float MaxColorComponent() const;
    Color Linear() const;
    Color Gamma() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    static void RGBToHSV(const Color& color, float& h, float& s, float& v);
    // Opaque. Without `hdr` the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    constexpr bool Equals(const Color& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }

    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }

    friend constexpr Color operator*(const Color& x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }

    friend constexpr Color operator*(float s, const Color& x) { return x * s; }

    friend constexpr Color operator/(const Color& x, float s) {
        return {x.r / s, x.g / s, x.b / s, x.a / s};
    }

    friend constexpr bool operator==(const Color& x, const Color& y) {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Color32 From(const Color& color);

    // Channels interpolated as floats and rounded as From(Color) does; t clamped to [0, 1].
    static Color32 Lerp(const Color32& x, const Color32& y, float t);

    bool operator==(const Color32&) const = default;
};

}  // namespace Engine

template <>
struct Runtime::DataConverter<Engine::Color> {
    template <class Self = Engine::Color>
    static constexpr auto Fields() {
        return std::tuple{Field("r", &Self::r), Field("g", &Self::g), Field("b", &Self::b),
                          Field("a", &Self::a)};
    }
};

template <>
struct Runtime::DataConverter<Engine::Color32> {
    template <class Self = Engine::Color32>
    static constexpr auto Fields() {
        return std::tuple{Field("r", &Self::r), Field("g", &Self::g), Field("b", &Self::b),
                          Field("a", &Self::a)};
    }
};
