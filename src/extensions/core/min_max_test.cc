/*
 * Checks the integer and float ranges: random picks, arithmetic at the limits and range tests.
 * Picks draw from scripted numbers, so both the results and the bounds passed to the generator can
 * be compared.
 */
#include "extensions/core/min_max.h"

#include <climits>

#include <gtest/gtest.h>

#include "extensions/core/min_max_extensions.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/process_resets.h"

namespace Tarn {
namespace {

using Engine::Testing::ScriptedRandom;
using Extensions::MinMaxExtensions;

TEST(MinMaxTest, RandomPicksIncludeBothEnds) {
    Runtime::ScopedProcessReset reset;
    auto random = ScriptedRandom::Install();
    random->Ints({3}).Floats({1});
    EXPECT_EQ(MinMaxInt(1, 3).GetRandomBetween(), 3);
    EXPECT_EQ(MinMax(1, 3).GetRandomBetween(), 1);
    // The integer draw excludes its upper bound, so Max 3 is passed as 4, while the float draw
    // passes 3 unchanged.
    EXPECT_EQ(random->Draws(), (std::vector<ScriptedRandom::Draw>{{true, 1, 4}, {false, 1, 3}}));
}

TEST(MinMaxTest, ArithmeticWrapsForIntegersAndFollowsFloatsOtherwise) {
    EXPECT_EQ(MinMaxInt(5, 9) / 2, MinMaxInt(2, 4));
    // The exact quotients are 2.5 and -4.5; both lose their fraction toward zero, and the result
    // is left with Min above Max.
    EXPECT_EQ(MinMaxInt(-5, 9) / -2, MinMaxInt(2, -4));
    EXPECT_EQ(MinMaxInt(5, 9) / 0, MinMaxInt(0, 0));
    EXPECT_EQ(MinMaxInt(INT_MIN, 1) / -1, MinMaxInt(INT_MIN, -1));
    EXPECT_EQ(MinMaxInt(INT_MAX, 2) + MinMaxInt(1, 3), MinMaxInt(INT_MIN, 5));
    // 3 * 2147483647 is 6442450941; less 4294967296 that leaves 2147483645, which is INT_MAX - 2.
    EXPECT_EQ(3 * MinMaxInt(INT_MAX, -2), MinMaxInt(INT_MAX - 2, -6));
    EXPECT_EQ(MinMax(1, 2) * 2.0f + MinMax(0.5f, 0), MinMax(2.5f, 4));
    EXPECT_EQ((MinMax(1, -1) / 0.0f).Max, -std::numeric_limits<float>::infinity());
}

TEST(MinMaxTest, RangeTestsHonourTheirEnds) {
    struct Case {
        const char* name;
        bool inRange;
        bool expected;
    };

    const MinMaxInt ints(0, 4);
    // MinMaxExtensions truncates a float before testing it against an integer range, but
    // MinMaxInt::Contains compares the float itself, so 3.5 is tested there as 3.5.
    const Case cases[] = {
        {"4.9 truncated into 0..4", MinMaxExtensions::IsInRange(4.9f, ints), true},
        {"-0.5 truncated to 0", MinMaxExtensions::IsInRange(-0.5f, ints, true), true},
        {"-0.5 without the lower end", MinMaxExtensions::IsInRange(-0.5f, ints, false), false},
        {"4.9 in the float range 0..4", MinMaxExtensions::IsInRange(4.9f, MinMax(0, 4)), false},
        {"4 without the upper end", ints.Contains(4, true, false), false},
        {"3.5 without either end", ints.Contains(3.5f, false, false), true},
        {"int 4 in the float range", MinMax(0, 4).Contains(4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.inRange, c.expected);
    }
}

}  // namespace
}  // namespace Tarn
