/*
 * Steps real animators through tween frames and checks where their Z rotation and anchored height
 * stand. Make builds each animator on an inactive object, and the tests finish the setup (link,
 * tilt) before activating it and calling StartAnimation. The expected numbers follow from the
 * amplitudes and durations given to Make, with each motion going out in one duration and back in
 * the next.
 */
#include "hud/floating_object_animator.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {
namespace {

class FloatingObjectAnimatorTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // An animator swinging 10 degrees in 1 s and bobbing 20 units in 2 s, not started yet (the
    // object is inactive until the test activates it).
    Engine::Ref<FloatingObjectAnimator> Make(const char* name, FloatData angle = {10, 1},
                                             FloatData height = {20, 2}) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({5, 100});
        auto animator = object->AddComponent<FloatingObjectAnimator>();
        animator->Set(true, angle, true, height);
        return animator;
    }

    // Local Euler Z as read back from the rotation, so a tilt of 370 comes out as 10.
    static float AngleZ(const FloatingObjectAnimator& animator) {
        return animator.Transform().LocalEulerAngles().z;
    }

    static float Y(const FloatingObjectAnimator& animator) {
        return animator.RectTransform()->AnchoredPosition().y;
    }
};

TEST_F(FloatingObjectAnimatorTest, ALinkedPairSwingsInPhaseEvenWhenTheFirstHadNotStarted) {
    const auto first = Make("First");
    const auto second = Make("Second");
    second->SetLinkedAnimator(first);
    first->SceneObject()->SetActive(true);
    second->SceneObject()->SetActive(true);
    second->StartAnimation();
    EXPECT_TRUE(first->IsPlaying());  // reading its phases started it

    // After 0.6 s the swing is about 6.5 of its 10 degrees out, well off both ends, so two
    // animators out of phase would show different angles.
    StepFrames(3, 0.2f);
    EXPECT_GT(AngleZ(*first), 0);
    EXPECT_NEAR(AngleZ(*second), AngleZ(*first), 1e-3f);
    EXPECT_NEAR(Y(*second), Y(*first), 1e-3f);
    EXPECT_EQ(second->RectTransform()->AnchoredPosition().x, 5);
}

TEST_F(FloatingObjectAnimatorTest, StoppingPutsBackTheTiltAndTheNextStartBeginsAtPhaseZero) {
    const auto animator = Make("Floating");
    // The tilt is in place before the animator wakes or starts, so it belongs to the start
    // rotation that stopping must restore.
    animator->Transform().SetLocalEulerAngles({20, 0, 370});
    const Engine::Quaternion tilted = animator->Transform().LocalRotation();
    animator->SceneObject()->SetActive(true);
    animator->StartAnimation();
    // A quarter of the first move adds about 1.5 degrees to the starting 10.
    StepFrame(0.25f);
    const Engine::Vector3 floating = animator->Transform().LocalEulerAngles();
    EXPECT_NEAR(floating.x, 0, 1e-3f);  // only Z moves, from 370 read as 10
    EXPECT_GT(floating.z, 10);
    EXPECT_LT(floating.z, 20);

    animator->StopAnimation();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->Transform().LocalRotation(), tilted);
    EXPECT_EQ(Y(*animator), 100);
    EXPECT_EQ(animator->AngleAnimationStartTime(), 0);  // reading restarts, from phase 0
    EXPECT_NEAR(AngleZ(*animator), 10, 1e-3f);
    StepFrame(2);
    EXPECT_NEAR(AngleZ(*animator), 10, 1e-3f);  // two whole swings: back at the start
}

TEST_F(FloatingObjectAnimatorTest, AZeroDurationSwitchesThatMotionOff) {
    const auto animator = Make("Still", {10, 0}, {20, 1});
    animator->SceneObject()->SetActive(true);
    animator->StartAnimation();
    // Four quarter seconds make exactly one move of the 1 s bob: 100 + 20.
    StepFrames(4, 0.25f);
    EXPECT_EQ(AngleZ(*animator), 0);
    EXPECT_NEAR(Y(*animator), 120, 1e-3f);  // risen
    StepFrame(1);
    EXPECT_NEAR(Y(*animator), 100, 1e-3f);  // and back down
}

}  // namespace
}  // namespace Game
