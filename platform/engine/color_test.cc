/*
 * Checks colour conversions against known values: RGB to HSV and back, floats to bytes, and gamma
 * to linear and back. Whole float colours are compared with the approximate equality of Color,
 * which absorbs small rounding errors.
 */
#include "platform/engine/color.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ColorTest, HsvRoundTripsThroughRgb) {
    struct Case {
        Color rgb;
        float h;
        float s;
        float v;
    };

    const Case cases[] = {
        {Color::Red(), 0, 1, 1},
        {Color::Green(), 1.0f / 3, 1, 1},
        {Color::Blue(), 2.0f / 3, 1, 1},
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {{1, 0, 0.5f, 1}, 11.0f / 12, 1, 1},
        {Color::Black(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts from -1, outside the valid range, so an output left unwritten fails.
        float h = -1;
        float s = -1;
        float v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), (Color{c.rgb.r, c.rgb.g, c.rgb.b, 1}));
    }
    // Value 2 stays above 1 with hdr on and is clamped to plain red with it off.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, true), (Color{2, 0, 0, 1}));
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color::Red());
}

TEST(ColorTest, ConvertsToBytesByClampingAndRoundingHalvesToEven) {
    EXPECT_EQ(Color32::From({1, 0.5f, -0.2f, 1.5f}), (Color32{255, 128, 0, 255}));
    // The channel works out to 2.5 bytes, which rounds to the even 2 and not to 3.
    EXPECT_EQ(Color32::From({0.5f / 255 * 5, 0, 0, 0}), (Color32{2, 0, 0, 0}));
    EXPECT_EQ(Color::From(Color32{255, 0, 51, 255}), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f),
              (Color32{255, 255, 255, 255}));
}

TEST(ColorTest, GammaConversionsLeaveAlphaAlone) {
    const Color linear = Color{0.5f, 1, 0, 0.5f}.Linear();
    EXPECT_NEAR(linear.r, 0.21404f, 1e-5f);
    EXPECT_FLOAT_EQ(linear.g, 1);
    EXPECT_FLOAT_EQ(linear.a, 0.5f);
    EXPECT_EQ(linear.Gamma(), (Color{0.5f, 1, 0, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace Engine
