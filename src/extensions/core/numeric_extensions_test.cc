/*
 * Checks NumericExtensions mostly where inputs leave the ordinary range: inverted bounds, NaN,
 * infinities, the ends of int and exact ties. The larger groups are tables run through a loop,
 * with SCOPED_TRACE naming the row that failed. Floats are compared exactly, except where Cut
 * leaves decimal fractions, and NaN goes through std::isnan because it does not equal even itself.
 * The tests share constants but no changing state, so they can run in any order.
 */
#include "extensions/core/numeric_extensions.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Tarn::Extensions {
namespace {

using N = NumericExtensions;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// With min 5 and max 1, the value 2 is below 5 and gives 5 at once; testing the upper bound first
// would give 1. std::clamp is undefined for inverted bounds, so it cannot replace Clamp here.
TEST(NumericExtensionsTest, ClampTestsTheLowerBoundFirst) {
    struct Case {
        int value, min, max, expected;
    };

    const Case cases[] = {
        {5, 0, 3, 3},
        {-1, 0, 3, 0},
        {2, 0, 3, 2},
        {4, 4, 4, 4},
        // Inverted bounds: below min gives min, everything else max.
        {2, 5, 1, 5},
        {5, 5, 1, 1},
        {7, 5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.min << ", " << c.max << "]");
        EXPECT_EQ(N::Clamp(c.value, c.min, c.max), c.expected);
    }
}

// Ordered comparisons with NaN are false, so a plain "value < min ? min : value" would let NaN
// through instead of giving the lower bound. ClampMax has no lower bound to give, so there NaN
// comes back as NaN.
TEST(NumericExtensionsTest, NaNOrdersBelowEveryNumber) {
    EXPECT_EQ(N::Clamp01(kNaN), 0.0f);
    EXPECT_EQ(N::Clamp01(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(N::Clamp(kNaN, -2.0f, 3.0f), -2.0f);
    EXPECT_EQ(N::ClampMin(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(N::ClampMax(kNaN, 1.0f)));
    EXPECT_EQ(N::Clamp01(1.5), 1.0);
    EXPECT_EQ(N::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(N::ClampMin(3, 5), 5);
    EXPECT_EQ(N::ClampMax(3, 5), 3);
    EXPECT_EQ(N::ClampMax(6, 5), 5);
}

TEST(NumericExtensionsTest, SaturatingArithmeticStopsAtTheRangeEnds) {
    struct Case {
        const char* name;
        int (*op)(int, int);
        int a, b, expected;
    };

    // SafeMultiply gives kMax for overflow of either sign: -65536 × 65536 is -4294967296, yet kMax
    // is expected. In "minus int min" the true result, 2147483648, is one past kMax, and -kMin
    // does not fit an int either, so subtraction cannot be done by negating b.
    const Case cases[] = {
        {"plus fits", N::SafePlus, -5, 3, -2},
        {"plus up", N::SafePlus, kMax, 1, kMax},
        {"plus down", N::SafePlus, kMin, -1, kMin},
        {"plus to the end", N::SafePlus, kMax - 1, 1, kMax},
        {"plus big both", N::SafePlus, kMin, kMin, kMin},
        {"minus fits", N::SafeMinus, 3, 5, -2},
        {"minus down", N::SafeMinus, kMin, 1, kMin},
        {"minus up", N::SafeMinus, kMax, -1, kMax},
        {"minus int min", N::SafeMinus, 0, kMin, kMax},
        {"minus to the end", N::SafeMinus, -1, kMax, kMin},
        {"multiply fits", N::SafeMultiply, -7, 6, -42},
        {"multiply up", N::SafeMultiply, 65536, 65536, kMax},
        {"multiply negative overflow", N::SafeMultiply, -65536, 65536, kMax},
        {"multiply both negative", N::SafeMultiply, kMin, -1, kMax},
        {"multiply edge", N::SafeMultiply, kMin, 1, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.op(c.a, c.b), c.expected);
    }
}

// Ties go to the even multiple: 25 / 10 is 2.5 and gives 20, while 35 / 10 is 3.5 and gives 40. A
// step of 0 gives 0. kMax must survive exactly, which a pass through float would not allow.
TEST(NumericExtensionsTest, RoundingToWholeNumbersAndMultiples) {
    EXPECT_EQ(N::RoundTo(25, 10), 20);
    EXPECT_EQ(N::RoundTo(35, 10), 40);
    EXPECT_EQ(N::RoundTo(15, 10), 20);
    EXPECT_EQ(N::RoundTo(26, 10), 30);
    EXPECT_EQ(N::RoundTo(-25, 10), -20);
    EXPECT_EQ(N::RoundTo(12.5f, 5), 10);
    EXPECT_EQ(N::RoundTo(7, 0), 0);
    EXPECT_EQ(N::RoundTo(kMax, 1), kMax);

    struct Case {
        float value;
        int up, down;
    };

    // These are not floor and ceil. Down drops the fraction toward zero, and up is that result
    // plus one if there was a fraction: -0.5 gives 0 and 1, -1.5 gives -1 and 0. Values beyond int
    // stop at its ends, and NaN gives 0.
    const Case cases[] = {
        {2.0f, 2, 2},       {2.1f, 3, 2},        {2.9f, 3, 2},   {-0.5f, 1, 0},
        {-1.5f, 0, -1},     {-2.0f, -2, -2},     {-1.9f, 0, -1}, {0.0f, 0, 0},
        {kInf, kMax, kMax}, {-kInf, kMin, kMin}, {kNaN, 0, 0},   {3e9f, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(N::RoundUp(c.value), c.up);
        EXPECT_EQ(N::RoundDown(c.value), c.down);
    }
}

TEST(NumericExtensionsTest, CutDropsDigitsTowardZero) {
    EXPECT_FLOAT_EQ(N::Cut(1.27f, 1), 1.2f);
    // Flooring would give -1.3 here.
    EXPECT_FLOAT_EQ(N::Cut(-1.27f, 1), -1.2f);
    EXPECT_EQ(N::Cut(2.999f, 0), 2.0f);
    EXPECT_FLOAT_EQ(N::Cut(3.14159f, 3), 3.141f);
}

TEST(NumericExtensionsTest, MapIsLinearAndUnclamped) {
    EXPECT_EQ(N::Map(5, 0, 10, 0, 100), 50.0f);
    // A source range of zero width gives 0 for a value lying on it, where 0 / 0 would be NaN; a
    // value off it gives infinity, as in the last expectation.
    EXPECT_EQ(N::Map(0, 0, 0, 0, 100), 0.0f);
    EXPECT_EQ(N::Map(15, 10, 20, 100, 200), 150.0f);
    EXPECT_EQ(N::Map(30, 10, 20, 100, 200), 300.0f);
    // The value lies half a range below 10, so the result lies half a range before 200 on the way
    // to 100: 200 + (-0.5) × (-100) = 250.
    EXPECT_EQ(N::Map(5, 10, 20, 200, 100), 250.0f);
    EXPECT_TRUE(std::isinf(N::Map(1, 0, 0, 0, 100)));
}

TEST(NumericExtensionsTest, SecondsToMillisecondsTruncates) {
    EXPECT_EQ(N::SecondsToMilliseconds(1.5f), 1500);
    EXPECT_EQ(N::SecondsToMilliseconds(0.0009f), 0);
    EXPECT_EQ(N::SecondsToMilliseconds(-0.0015f), -1);
    // Converting a float outside int's range is undefined in C++, so the ends have to be handled
    // before the cast.
    EXPECT_EQ(N::SecondsToMilliseconds(kInf), kMax);
    EXPECT_EQ(N::SecondsToMilliseconds(-1e9f), kMin);
}

TEST(NumericExtensionsTest, ParityAndVectors) {
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(N::IsOdd(-3));
    EXPECT_FALSE(N::IsEven(-3));
    EXPECT_TRUE(N::IsEven(0));
    EXPECT_TRUE(N::IsEven(kMin));
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(N::ToVector2(2.5f), (Engine::Vector2{2.5f, 2.5f}));
    EXPECT_EQ(N::ToVector3(-1), (Engine::Vector3{-1, -1, -1}));
    EXPECT_EQ(N::ToVector4(3), (Engine::Vector4{3, 3, 3, 3}));
}

}  // namespace
}  // namespace Tarn::Extensions
