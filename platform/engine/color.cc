/*
 * Converts colours between float and byte channels, gamma and linear space, and RGB and HSV, and
 * blends them. Byte colours are blended by way of float ones, so ToByte is the one place that
 * clamps and rounds on the way back. Hue is worked out in sixths of a turn, called sectors here,
 * in both directions.
 */
#include "platform/engine/color.h"

#include <cmath>

#include "platform/engine/mathf.h"

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast in a byte's range; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::From(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

float Color::MaxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
            Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
            Mathf::LinearToGammaSpace(b), a};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, and dividing by a delta of 0 must be avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == color.r) {
        sector = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sector = 2.0f + (color.b - color.r) / delta;
    } else {
        sector = 4.0f + (color.r - color.g) / delta;
    }
    h = sector / 6.0f;
    // Between magenta and red the sector is negative: (1, 0, 0.5) gives -0.5, so -1/12 becomes
    // 11/12.
    if (h < 0.0f) {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    if (s > 0.0f) {
        // Dropping the whole turns makes hue 1 the same as 0.
        const float sector = (h - std::floor(h)) * 6.0f;
        // The remainder covers a tiny negative hue, whose fraction can round up to a full 1 and so
        // reach sector 6.
        const int index = static_cast<int>(sector) % 6;
        const float f = sector - std::floor(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (index) {
        case 0:
            result = {v, t, p, 1.0f};
            break;
        case 1:
            result = {q, v, p, 1.0f};
            break;
        case 2:
            result = {p, v, t, 1.0f};
            break;
        case 3:
            result = {p, q, v, 1.0f};
            break;
        case 4:
            result = {t, p, v, 1.0f};
            break;
        default:
            result = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        result = {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b),
                  1.0f};
    }
    return result;
}

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return From(Color::Lerp(Color::From(x), Color::From(y), t));
}

}  // namespace Engine
