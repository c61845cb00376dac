/*
 * Checks both assets in two stages: a fresh instance shows its defaults, then JSON text is read
 * into that same instance and the accessors show the new values. This ties the key names in
 * `Fields` to the members they fill.
 */
#include "game/play/animation_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

TEST(AnimationSettingsTest, DefaultsAndAuthoredValuesReadBack) {
    // Declared first, so it is destroyed last, after the two assets below.
    Runtime::ScopedProcessReset reset;
    const auto curve = Engine::ScriptableObject::CreateInstance<CurveAnimationSettings>();
    EXPECT_FLOAT_EQ(curve->Curve().Evaluate(0.25f), 0.25f);  // the straight line
    EXPECT_FLOAT_EQ(curve->Time(), 0.6f);
    Runtime::PopulateFromJsonText(R"({"_curve": {"keys": [{"time": 0, "value": 1},
                                                  {"time": 2, "value": 1}]}, "_time": 1.5})",
                                  *curve);
    EXPECT_FLOAT_EQ(curve->Curve().Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve->Time(), 1.5f);

    const auto ease = Engine::ScriptableObject::CreateInstance<EaseAnimationSettings>();
    EXPECT_EQ(ease->Easing(), Engine::Ease::InOutSine);
    // The ease is written by its enumerator's name, and the length is replaced in the same read.
    Runtime::PopulateFromJsonText(R"({"_easing": "OutBack", "_time": 0.2})", *ease);
    EXPECT_EQ(ease->Easing(), Engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(ease->Time(), 0.2f);
    Runtime::PopulateFromJsonText(R"({"_easing": 27})", *ease);  // stored numbers read too
    EXPECT_EQ(ease->Easing(), Engine::Ease::OutBack);
}

}  // namespace
}  // namespace Game
