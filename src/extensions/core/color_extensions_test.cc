/*
 * Checks the colour helpers against values worked out by hand, for float and byte colours. The
 * cases aim at the places where a formula changes branch, a channel reaches its limit or bytes
 * could be swapped.
 */
#include "extensions/core/color_extensions.h"

#include <gtest/gtest.h>

namespace Tarn::Extensions {
namespace {

using Engine::Color;
using Engine::Color32;

// The second check gives the replacing colour alpha 0, so a result of 0.4 shows that alpha comes
// from the first colour.
TEST(ColorExtensionsTest, SetAKeepsTheOtherChannelsBitForBit) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    const Color result = ColorExtensions::SetA(c, 1);
    EXPECT_TRUE(result.Equals({0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(ColorExtensions::SetRGB(c, Color{1, 1, 1, 0}).Equals({1, 1, 1, 0.4f}));
}

TEST(ColorExtensionsTest, HueSaturationAndBrightness) {
    struct Case {
        const char* name;
        Color color;
        int hue;
        float saturation;
        float brightness;
    };

    // Red, green and blue each take their own hue branch, and grey takes the early returns. The
    // trace of blue gives -0.06 degrees, then 359.94, which rounds to 360. Pale (sum 1.5) uses the
    // upper saturation formula and dark (sum 0.25) the lower one.
    const Case cases[] = {
        {"red", {1, 0, 0, 1}, 0, 1, 0.5f},
        {"green", {0, 1, 0, 1}, 120, 1, 0.5f},
        {"blue", {0, 0, 1, 1}, 240, 1, 0.5f},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {"red with a trace of blue", {1, 0, 0.001f, 1}, 360, 1, 0.5f},
        {"pale", {1, 0.5f, 0.5f, 1}, 0, 1, 0.75f},
        {"dark", {0.25f, 0, 0, 1}, 0, 1, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorExtensions::GetHue(c.color), c.hue);
        EXPECT_FLOAT_EQ(ColorExtensions::GetSaturation(c.color), c.saturation);
        EXPECT_FLOAT_EQ(ColorExtensions::GetBrightness(c.color), c.brightness);
    }
    EXPECT_FLOAT_EQ(ColorExtensions::GetLight({1, 1, 0, 1}), 0.9f);
    EXPECT_FLOAT_EQ(Color32Extensions::GetHue({0, 255, 0, 255}), 120);
}

TEST(ColorExtensionsTest, HexTextsAndPackedIntegers) {
    EXPECT_EQ(ColorExtensions::ToHex({1, 0.5f, 0, 1}), "#FF8000FF");  // 127.5 rounds to 128
    // Channels outside [0, 1] are clamped before they become bytes: 1.2 gives FF and -0.1 gives
    // 00.
    EXPECT_EQ(ColorExtensions::ToHex({1.2f, -0.1f, 0, 1}), "#FF0000FF");
    EXPECT_EQ(Color32Extensions::ToHex({1, 171, 16, 0}), "#01AB1000");
    // Four different bytes, so a swap of any two channels changes the packed integer.
    const Color32 c{1, 2, 3, 4};
    EXPECT_EQ(Color32Extensions::ToUInt(c), 0x04010203u);
    EXPECT_EQ(Color32Extensions::ToColor32(0x04010203u), c);
}

TEST(ColorExtensionsTest, ShiftingBrightensWithinTheChannelRange) {
    // Red would reach 300 and stops at 255; alpha stays 7.
    EXPECT_EQ(Color32Extensions::Shift({200, 10, 0, 7}, 100), (Color32{255, 110, 100, 7}));
    EXPECT_EQ(ColorExtensions::Shift({0.9f, 0.5f, 0, 0.3f}, 0.25f), (Color{1, 0.75f, 0.25f, 0.3f}));
    EXPECT_EQ(ColorExtensions::Shift({0.9f, 0.5f, 0, 0.3f}, -0.75f), (Color{0.15f, 0, 0, 0.3f}));
}

}  // namespace
}  // namespace Tarn::Extensions
