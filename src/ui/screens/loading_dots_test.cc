/*
 * Steps three LoadingDots through frames of fixed length and compares their positions and scales
 * with values worked out from the settings. The fixture sets the component up on an inactive
 * object, so it wakes in a test's first Show, when the dots already stand at their start
 * positions. The tests read the dots back as children of that object, by index.
 */
#include "ui/screens/loading_dots.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::UI {
namespace {

using Engine::Vector3;

class LoadingDotsTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // The JSON names just the curves; the expected numbers below rest on the default height of 10,
    // shift of 0.3, time of 1 s and delay of 0.1 s.
    LoadingDotsTest() {
        // Linear curves, so that a dot's height and scale show how far its jump has gone.
        Runtime::PopulateFromJsonText(
            R"({"_jumpCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                        {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
                "_scaleCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                         {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}})",
            *_settings);
        // Inactive until Show: the component must have its dots and settings before it wakes and
        // plays.
        _object->SetActive(false);
        std::vector<Engine::Ref<Engine::UI::Image>> dots;
        for (float x : {-20.0f, 0.0f, 20.0f}) {
            auto dot = Engine::SceneObject::Create("Dot", _object->Transform());
            dot->Transform().SetLocalPosition({x, 0, 0});
            dots.push_back(dot->AddComponent<Engine::UI::Image>());
        }
        _dots = _object->AddComponent<LoadingDots>();
        _dots->SetDots(dots);
        _dots->SetSettings(Engine::Ref<LoadingDotsSettings>(_settings));
    }

    Vector3 Position(int dot) const { return Dot(dot).LocalPosition(); }

    Vector3 Scale(int dot) const { return Dot(dot).LocalScale(); }

    const Engine::Transform& Dot(int dot) const { return _object->Transform().GetChild(dot); }

    std::shared_ptr<LoadingDotsSettings> _settings =
        Engine::ScriptableObject::CreateInstance<LoadingDotsSettings>();
    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Dots");
    Engine::Ref<LoadingDots> _dots;
};

TEST_F(LoadingDotsTest, EachDotJumpsLaterThanTheOneBeforeIt) {
    _dots->Show();
    StepFrame(0.5f);
    // Jumps of 1 s to a height of 10 start 1/11, 1/6 and 3/13 s into the cycle.
    const float started[] = {1.0f / 11, 1.0f / 6, 3.0f / 13};
    for (int dot = 0; dot < 3; ++dot) {
        SCOPED_TRACE(dot);
        // A jump lasts 1 s, so the seconds since its start are also its progress: dot 1 is at 0.5
        // - 1/6 = 0.333, hence y 3.33, x scale 1.1 and y scale 0.9.
        const float progress = 0.5f - started[dot];
        EXPECT_FLOAT_EQ(Position(dot).y, 10 * progress);
        EXPECT_FLOAT_EQ(Position(dot).x, -20.0f + 20.0f * static_cast<float>(dot));
        EXPECT_FLOAT_EQ(Scale(dot).x, 1 + 0.3f * progress);
        EXPECT_FLOAT_EQ(Scale(dot).y, 1 - 0.3f * progress);
    }
}

TEST_F(LoadingDotsTest, HidingStopsTheJumpsAndShowingStartsThemFromTheBasePositions) {
    _dots->Show();
    StepFrame(0.5f);
    _dots->Hide();
    EXPECT_FALSE(Engine::Tweens::IsTweening(_dots->InstanceId()));
    const Vector3 hidden = Position(0);
    StepFrame(0.5f);
    EXPECT_EQ(Position(0), hidden);

    _dots->Show();
    // Checked before a frame passes: enabling itself puts the dots back.
    EXPECT_EQ(Position(1), (Vector3{0, 0, 0}));
    EXPECT_EQ(Scale(1), Vector3::One());
    StepFrame(0.5f);
    // The cycle starts anew: 0.5 s in, dot 1 is 3.33 high, where a resumed cycle would stand 1 s
    // in, at 8.33.
    EXPECT_FLOAT_EQ(Position(1).y, 10 * (0.5f - 1.0f / 6));
}

}  // namespace
}  // namespace Loomwork::UI
