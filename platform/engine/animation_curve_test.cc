/*
 * Checks curve evaluation against a table of times and values, the ordering rules of key edits,
 * and reading a curve from JSON. The expected numbers are simple enough to work out by hand from
 * the keys.
 */
#include "platform/engine/animation_curve.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndWrapModes) {
    // The two sides get different wrap modes, so a mix-up of before and after would show in the
    // table.
    AnimationCurve looping = AnimationCurve::Linear(0, 0, 1, 1);
    looping.SetPostWrapMode(WrapMode::Loop);
    looping.SetPreWrapMode(WrapMode::PingPong);
    const float inf = std::numeric_limits<float>::infinity();
    // Holds 0 for the whole segment and jumps to 1 only at the second key.
    const AnimationCurve stepped({{0, 0, 0, inf}, {1, 1, inf, 0}});

    struct Case {
        const char* name;
        // A reference, so the curves are named variables declared ahead of the table rather than
        // temporaries.
        const AnimationCurve& curve;
        float time;
        float expected;
    };

    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve empty;
    // Both ends of the range are time 3, so even a time of -100 gives the value 7.
    const AnimationCurve single({{3, 7, 0, 0}});
    const Case cases[] = {
        {"linear middle", linear, 1, 5},
        {"clamped after", linear, 5, 10},
        {"clamped before", linear, -1, 0},
        {"eased quarter", eased, 0.25f, 0.15625f},
        {"eased middle", eased, 0.5f, 0.5f},
        {"loop after", looping, 1.25f, 0.25f},
        {"ping-pong before", looping, -0.25f, 0.25f},
        {"ping-pong back", looping, -1.25f, 0.75f},
        {"infinite tangent holds", stepped, 0.99f, 0},
        {"no keys", empty, 1, 0},
        {"one key", single, -100, 7},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
}

TEST(AnimationCurveTest, KeepsKeysSortedAndOnePerTime) {
    // Sorted to times 0 and 2; the key with 99 repeats time 2 and is dropped in favour of 20.
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}, {2, 99, 0, 0}});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 20);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({1, 11, 0, 0}), -1);
    // Times 0, 1, 2 become 1, 2, 3, which puts the moved key last.
    EXPECT_EQ(curve.MoveKey(0, {3, 30, 0, 0}), 2);
    // Key 0 is now the one at time 1, and time 2 is taken by another key.
    EXPECT_EQ(curve.MoveKey(0, {2, 0, 0, 0}), -1);
    curve.RemoveKey(0);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 2);
    // Index 2 equals the length, the first value out of range.
    EXPECT_THROW(curve.RemoveKey(2), Runtime::ArgumentOutOfRangeException);
}

TEST(AnimationCurveTest, ReadFromDataReplacingItsKeys) {
    // Starts with keys at the same times as the data but with value 5, so keys left over from
    // before would be noticed.
    AnimationCurve curve = AnimationCurve::Linear(0, 5, 1, 5);
    Runtime::PopulateFromJson(nlohmann::json::parse(R"({
        "keys": [{"time": 1, "value": 2, "inTangent": 0, "outTangent": 0},
                 {"time": 0, "value": 1}],
        "postWrapMode": "Loop"})"),
                              Runtime::RecordRef(curve));
    ASSERT_EQ(curve.Length(), 2);
    // The data lists time 1 first; reading goes through SetKeys, which sorts, so the key at time 0
    // comes to the front.
    EXPECT_FLOAT_EQ(curve.Keys()[0].value, 1);
    EXPECT_EQ(curve.PostWrapMode(), WrapMode::Loop);
    // The data does not mention this mode, so it keeps the value it had.
    EXPECT_EQ(curve.PreWrapMode(), WrapMode::Clamp);
}

}  // namespace
}  // namespace Engine
