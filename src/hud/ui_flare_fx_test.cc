#include "hud/ui_flare_fx.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

constexpr float kFrame = 0.05f;

// A 200-wide target centred on its pivot and a 40-wide flare with its pivot in the middle: a
// sweep runs from x -120 to x 120.
class UIFlareFxTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIFlareFxTest() {
        Engine::Tweens::Install();
        Engine::Time::SetTimeScale(0);  // the flare shines in a paused game too
        _object = Engine::SceneObject::Create("Button");
        _object->SetActive(false);
        _target = _object->AddComponent<Engine::UI::RectTransform>();
        _target->SetSizeDelta({200, 100});
        auto flareObject = Engine::SceneObject::Create("Flare", _object->Transform());
        _flareRect = flareObject->AddComponent<Engine::UI::RectTransform>();
        _flareRect->SetSizeDelta({40, 100});
        _image = flareObject->AddComponent<Engine::UI::Image>();
        _flare = flareObject->AddComponent<UIFlareFx>();
        _flare->SetParts(_target, _flareRect, _image);
    }

    ~UIFlareFxTest() override { Engine::Time::SetTimeScale(1); }

    float X() const { return _flareRect->AnchoredPosition().x; }

    float Alpha() const { return _image->Color().a; }

    float Scale() const { return _target->Transform().LocalScale().x; }

    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::UI::RectTransform> _target;
    Engine::Ref<Engine::UI::RectTransform> _flareRect;
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<UIFlareFx> _flare;
};

TEST_F(UIFlareFxTest, OneSweepCrossesTheTargetWhileItBouncesThenPauses) {
    _flare->SetAutoplay(false, 1);
    _object->SetActive(true);
    _flare->PlayFx(0);
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    float largest = 1;
    for (int frame = 0; frame < 11; ++frame) {  // to 0.6 s
        StepFrame(kFrame);
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(X(), 120, 1e-3f);  // at the right edge
    EXPECT_NEAR(largest, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_NEAR(Scale(), 1, 1e-3f);
    StepFrames(36, kFrame);  // to 2.4 s: the 2 s pause
    EXPECT_FLOAT_EQ(Alpha(), 0);
    StepFrames(6, kFrame);  // 2.7 s: the next sweep
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
}

TEST_F(UIFlareFxTest, PreDelaysAutoplayResumeAndStop) {
    _flare->SetAutoplay(false, 1);
    _object->SetActive(true);
    _flare->PlayFx(-1);  // the autoplay's pre-delay of 1 s
    StepFrames(18, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    _flare->PlayFx(0);  // a new play sweeps at once
    EXPECT_FLOAT_EQ(X(), -120);
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    // Disabled mid-sweep, it resumes at once on enable.
    _object->SetActive(false);
    EXPECT_TRUE(_flare->Running());
    EXPECT_FLOAT_EQ(X(), -120);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    _object->SetActive(true);
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    // Stopped, it stays still through a disable and enable without autoplay.
    _flare->StopFx();
    _object->SetActive(false);
    _object->SetActive(true);
    StepFrames(80, kFrame);
    EXPECT_FALSE(_flare->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(UIFlareFxTest, AutoplayStartsOnEnableAndWithoutTargetNothingRuns) {
    _object->SetActive(true);
    EXPECT_TRUE(_flare->Running());
    StepFrames(18, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    _flare->SetParts({}, _flareRect, _image);
    _flare->PlayFx(0);
    EXPECT_FALSE(_flare->IsPlaying());
}

}  // namespace
}  // namespace Game
