/*
 * Plays the tween helpers on a scene object frame by frame and checks the scale, position, alpha
 * or z angle they leave behind. A test starts a tween, advances time with StepFrame or StepFrames,
 * then reads the object back. The expected numbers rest on a default frame of 0.25 s, so a
 * one-second tween takes four frames. Setting the time scale to 0 shows that a tween runs on real
 * time, and the count that Kill returns shows how many live tweens carry an id.
 */
#include "ui/tweening/tweening_extensions.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "ui/tweening/rect_transform_tween_extensions.h"

namespace Loomwork {
namespace {

using Engine::Ease;
using Engine::Quaternion;
using Engine::Tweens;
using Engine::Vector3;
using T = TweeningExtensions;

class TweeningExtensionsTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    Engine::Transform& Transform() { return _object->Transform(); }

    float Scale() const { return _object->Transform().LocalScale().x; }

    // The z rotation in degrees, -180 to 180.
    float Angle() const {
        float z = _object->Transform().Rotation().EulerAngles().z;
        // Euler angles run from 0 to 360, so a swing to -10 degrees reads as 350 and is turned
        // back into -10 here.
        return z > 180 ? z - 360 : z;
    }

    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Element");
    // Must stay below _object: members are initialized in declaration order, and this one adds its
    // component to that object.
    Engine::Ref<Engine::UI::Image> _image = _object->AddComponent<Engine::UI::Image>();
};

TEST_F(TweeningExtensionsTest, ABounceStartsSmallAndReturnsToItsScaleOnRealTime) {
    Transform().SetLocalScale({2, 2, 2});
    T::DOBounce(Transform(), 0, 1.5f, 1, 0.5f, 0.5f);
    Engine::Time::SetTimeScale(0);
    EXPECT_EQ(Scale(), 0);  // set at once
    std::vector<float> scales;
    for (int frame = 0; frame < 6; ++frame) {
        StepFrame();
        scales.push_back(Scale());
    }
    // Delay, then InQuad to 2 × 1.5 over 0.5 s, then OutBack back to 2.
    EXPECT_EQ(scales[0], 0);
    EXPECT_EQ(scales[1], 0);
    EXPECT_FLOAT_EQ(scales[2], 0.75f);
    EXPECT_FLOAT_EQ(scales[3], 3);
    // OutBack overshoots: halfway it is at about 1.088 of the way from 3 to 2, so the scale is
    // near 1.91, below its end value.
    EXPECT_GT(scales[4], 1.9f);
    EXPECT_FLOAT_EQ(scales[5], 2);
    EXPECT_FALSE(Tweens::IsTweening(&Transform()));
}

TEST_F(TweeningExtensionsTest, ABounceWholeInItsFirstPartReturnsAtOnce) {
    // A first part of 1 takes the whole second and leaves no time for the way back, so the scale
    // is set to 1 in the fourth frame, the one that ends the first part.
    Engine::Sequence bounce = T::DOBounce(Transform(), 3, 2, 1, 1);
    EXPECT_EQ(Scale(), 3);  // larger than the scale it returns to
    StepFrames(4);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(bounce.IsActive());
}

TEST_F(TweeningExtensionsTest, ShowMovesBackFromTheShiftAndFadesInUnderTheTransformsId) {
    Transform().SetLocalPosition({1, 0, 0});
    T::DOShow(*_image, {0, -8, 0}, 1);
    EXPECT_EQ(Transform().LocalPosition(), (Vector3{1, -8, 0}));
    EXPECT_EQ(_image->Color().a, 0);
    Engine::Time::SetTimeScale(0);
    StepFrame();
    EXPECT_EQ(Transform().LocalPosition(), (Vector3{1, -6, 0}));
    EXPECT_FLOAT_EQ(_image->Color().a, 0.25f);

    // Shown again at once: the shifted position is remembered as the end.
    T::DOShow(*_image, {0, -8, 0}, 1);
    // A move and a fade from both shows make 4: showing again does not kill the first pair. The
    // second shift starts from where the first move had got to, -6 - 8 = -14, and killing leaves
    // the object there.
    EXPECT_EQ(Tweens::Kill(&Transform()), 4);
    EXPECT_EQ(Transform().LocalPosition(), (Vector3{1, -14, 0}));
}

TEST_F(TweeningExtensionsTest, AHideIsBackInPlaceWhenItCompletesButNotWhenKilled) {
    T::DOHide(*_image, {4, 0, 0}, 1);
    StepFrame();
    EXPECT_EQ(Transform().LocalPosition(), (Vector3{1, 0, 0}));
    StepFrames(3);
    EXPECT_EQ(Transform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(_image->Color().a, 0);

    _image->SetColor(Engine::Color::White());
    auto [early, earlyFade] = T::DOHide(*_image, {4, 0, 0}, 1);
    EXPECT_EQ(Tweens::Kill(&Transform()), 0);  // no id
    StepFrame();
    early.Kill();
    earlyFade.Kill();
    // Four frames would have been enough to finish the hide. The object stays a quarter of the
    // way, at x = 1 and alpha 0.75, because the return to its place is part of completing.
    StepFrames(4);
    EXPECT_EQ(Transform().LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(_image->Color().a, 0.75f);
}

TEST_F(TweeningExtensionsTest, AShowBounceWaitsItsDelayInvisibleAndSmall) {
    auto group = _object->AddComponent<Engine::UI::CanvasGroup>();
    T::DOShowBounce(*group, 1, 1.5f, 0.5f);
    std::vector<float> alphas;
    std::vector<float> scales;
    for (int frame = 0; frame < 6; ++frame) {
        StepFrame();
        alphas.push_back(group->Alpha());
        scales.push_back(Scale());
    }
    // The first two frames use up the 0.5 s delay, and the start values already hold during it.
    EXPECT_EQ(alphas[1], 0);
    EXPECT_FLOAT_EQ(scales[1], 0.1f);
    // 1 - 0.75 × 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(alphas[2], 0.4375f);  // OutQuad at a quarter
    EXPECT_FLOAT_EQ(scales[3], 1.5f);     // at its peak after half the duration
    EXPECT_FLOAT_EQ(alphas[5], 1);
    EXPECT_FLOAT_EQ(scales[5], 1);

    T::DOShowBounce(*group, 1);
    EXPECT_EQ(Tweens::Kill(group.Get()), 2);
}

TEST_F(TweeningExtensionsTest, AHideBounceIgnoresItsMaxScale) {
    std::vector<float> runs[2];
    for (int run = 0; run < 2; ++run) {
        Restart();
        auto object = Engine::SceneObject::Create("Element");
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        // Alpha and scale are recorded in the same four frames of both runs, so a max scale of 5
        // that had an effect would make the two lists differ.
        T::DOHideBounce(*group, 1, run == 0 ? 5.0f : 1.1f);
        for (int frame = 0; frame < 4; ++frame) {
            StepFrame();
            runs[run].push_back(group->Alpha());
            runs[run].push_back(object->Transform().LocalScale().x);
        }
        EXPECT_EQ(Tweens::Kill(group.Get()), 0);  // done
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweeningExtensionsTest, DropAndShadeEndWhereTheyShould) {
    T::DOShowDrop(*_image, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    // Passing true completes the tweens before removing them, so the end values are there without
    // a frame being stepped.
    EXPECT_EQ(Tweens::Kill(_image.Get(), true), 2);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(_image->Color().a, 1);

    // A start scale other than 1 shows that the shade returns to the scale it found.
    Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    T::DOShade(*_image, 1);
    StepFrame();
    EXPECT_GT(Scale(), 1);  // swelling to 1.5
    StepFrames(3);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_EQ(_image->Color().a, 0);
}

TEST_F(TweeningExtensionsTest, AFlightBendsToTheSideItWasToldOrDrew) {
    struct Case {
        const char* name;
        Vector3 end;
        float arcDirection;
        std::vector<float> draws;
        // The point the flight must pass: halfway in x and y, at the start's z, moved sideways by
        // the drawn amount.
        Vector3 control;
    };

    // Direction 1 bends to the left of travel and takes one draw, the sideways amount. Direction 0
    // first takes a draw for the side, so 0.75 picks the right and 0.1 is the amount. A flight to
    // its own start has no side to bend to, yet still uses its draw.
    const Case cases[] = {
        {"along +x bends to +y", {2, 0, 0}, 1, {0.25f}, {1, 0.25f, 3}},
        {"along +y bends to -x", {0, 2, 0}, 1, {0.25f}, {-0.25f, 1, 3}},
        {"a draw above one half bends to the right", {2, 0, 0}, 0, {0.75f, 0.1f}, {1, -0.1f, 3}},
        {"to itself", {0, 0, 3}, 1, {0.2f}, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto random = Engine::Testing::ScriptedRandom::Install();
        for (float draw : c.draws) {
            random->Floats({draw});
        }
        auto object = Engine::SceneObject::Create("Coin");
        object->Transform().SetPosition({0, 0, 3});
        T::DOFlyTo(object->Transform(), c.end, 1, c.arcDirection).SetEase(Ease::Linear);
        // The draws are taken while the tween is built, before any frame runs.
        EXPECT_EQ(random->Remaining(), 0u);
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 64; ++frame) {
            StepFrame(1.0f / 64);
            nearest =
                std::min(nearest, Vector3::Distance(object->Transform().Position(), c.control));
        }
        // The first path is about 4.2 units long, or 0.066 a frame at an even pace, so some frame
        // falls within about 0.033 of a point on it.
        EXPECT_LT(nearest, 0.05f);
        EXPECT_EQ(object->Transform().Position(), c.end);
    }
}

TEST_F(TweeningExtensionsTest, GrowingShakesSwingWiderAndSlowDown) {
    // Two loops from 0: swings of 0 and 0.5 × 40 degrees, steps from 0.25 s slowing by 0.125 s.
    Engine::Sequence shake = T::DOShakeLoops(Transform(), 40, 0.25f, 1.25f, 2);
    // Eight steps of 0.25, 0.375, 0.5 and so on up to 1.125 s sum to 5.5 s. The fifth ends at 2.5
    // s, which is frame 20 of 0.125 s, and the seventh at 4.375 s, frame 35.
    EXPECT_FLOAT_EQ(shake.Duration(), 5.5f);
    std::vector<float> angles;
    for (int frame = 1; frame <= 44; ++frame) {
        StepFrame(0.125f);
        if (frame == 2 || frame == 20 || frame == 35 || frame == 44) {
            angles.push_back(Angle());
        }
    }
    // End of the first step (0 degrees), of the fifth (20), of the seventh (-20), of the last.
    EXPECT_NEAR(angles[0], 0, 1e-3);
    EXPECT_NEAR(angles[1], 20, 1e-3);
    EXPECT_NEAR(angles[2], -20, 1e-3);
    EXPECT_NEAR(angles[3], 0, 1e-3);

    EXPECT_EQ(T::DOShakeLoops(Transform(), 40, 1, 1, 0).Duration(), 0);
    T::DOShakeLoops(Transform(), 40, 1, 1, 1);
    StepFrames(8);
    EXPECT_NEAR(Angle(), 0, 1e-3);  // a single loop from 0 swings by 0 degrees
}

TEST_F(TweeningExtensionsTest, EndlessShakesAndPulsesLoopOnRealTimeUntilKilledById) {
    T::DOShakeInfinite(Transform(), 10, 0.25f);
    Engine::Time::SetTimeScale(0);
    StepFrame();
    EXPECT_NEAR(Angle(), 10, 1e-3);
    // A loop has four steps of 0.25 s, with the far side reached at the end of the third.
    StepFrames(2);
    EXPECT_NEAR(Angle(), -10, 1e-3);
    StepFrames(2);  // the next loop's first step
    EXPECT_NEAR(Angle(), 10, 1e-3);
    EXPECT_EQ(Tweens::Kill(&Transform()), 1);

    T::DOBounceInfinite(Transform(), 0.5f, 0.25f);
    StepFrame();
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_EQ(Tweens::Kill(&Transform()), 1);

    T::DOFadeInfinite(*_image, 0.25f);
    EXPECT_EQ(Tweens::Kill(_image.Get()), 1);
}

TEST_F(TweeningExtensionsTest, HandlesAreKilledThroughTryKillAndPairsShareAnId) {
    Engine::Tween empty;
    EXPECT_FALSE(T::TryKill(empty));
    Engine::Sequence bounce = T::DOBounceSimple(Transform(), 1.5f, 1);
    EXPECT_TRUE(T::TryKill(bounce));
    // TryKill also empties the handle it is given, so it now equals a default one.
    EXPECT_EQ(bounce, Engine::Sequence());

    auto pair = T::DOHide(*_image, {1, 0, 0}, 1);
    // A hide starts without an id; giving both tweens the same one lets a single Kill end the
    // pair.
    T::SetId(pair, "hide");
    EXPECT_EQ(Tweens::Kill("hide"), 2);

    auto rect = _object->AddComponent<Engine::UI::RectTransform>();
    RectTransformTweenExtensions::DOMoveAnchoredPosition(*rect, {4, 4}, 1);
    EXPECT_EQ(Tweens::Kill(rect.Get()), 1);
}

}  // namespace
}  // namespace Loomwork
