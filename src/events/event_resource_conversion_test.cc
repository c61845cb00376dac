/*
 * Pins the reward curve at its edges (flooring, saturation, infinity, NaN) and checks the amount
 * cap applied before it.
 */
#include "events/event_resource_conversion.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace Game::EventResourceConversion {
namespace {

TEST(EventResourceConversionTest, TheCurveIsCappedAndNeverLeavesTheIntegerRange) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        float value, a, b, c;
        std::int32_t expected;
    };

    // The first row works out as 10 × 10 × 0.5 + 10 × 2 + 3 = 73. Flooring goes downwards, so 1.5
    // gives 1 but -2.5 gives -3.
    const Case cases[] = {
        {10, 0.5f, 2, 3, 73},
        {10, 0, 2, 0, 20},
        {3, 0, 0.5f, 0, 1},  // floored
        {1, 0, 0, -2.5f, -3},
        {1e10f, 0, 1, 0, kMax},
        {-1e10f, 0, 1, 0, kMin},
        {1, 0, 0, inf, kMin},
        {1, 0, 0, std::nanf(""), kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormulaCalculation(c.value, c.a, c.b, c.c), c.expected);
    }
    GameEventResourcesConvertSettings::ResourceConvertSettings setting;
    setting.a = 0;
    setting.b = 2;
    setting.c = 0;
    // An amount of 400 is under the cap and doubles to 800; 5,000 is cut to 1,000 first and gives
    // 2,000.
    setting.valueCap = 1'000;
    EXPECT_EQ(GetConvertedValue(setting, 400), 800);
    EXPECT_EQ(GetConvertedValue(setting, 5'000), 2'000);
}

}  // namespace
}  // namespace Game::EventResourceConversion
