/*
 * Drives the animator with frames of fixed length and checks the local height after them, with a
 * normal hop time and with none.
 */
#include "hud/vertical_bounce_animator.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

class VerticalBounceAnimatorTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(VerticalBounceAnimatorTest, HopsByItsCurveAndStaysPutWithoutAHopTime) {
    auto hop = Engine::SceneObject::Create("Arrow")->AddComponent<VerticalBounceAnimator>();
    // The curve is linear, so a quarter of the 1 second hop gives 0.25 x 20 = 5 and half of it
    // gives 10.
    hop->SetBounce(20, 1, Engine::AnimationCurve::Linear(0, 0, 1, 1));
    StepFrame(0.25f);
    EXPECT_NEAR(hop->Transform().LocalPosition().y, 5, 1e-3f);
    StepFrame(0.25f);
    EXPECT_NEAR(hop->Transform().LocalPosition().y, 10, 1e-3f);

    auto still = Engine::SceneObject::Create("Still")->AddComponent<VerticalBounceAnimator>();
    // With a hop time of 0, a frame of length 0 would compute 0 / 0, which is not a number.
    still->SetBounce(20, 0, Engine::AnimationCurve::Linear(0, 0, 1, 1));
    still->Transform().SetLocalPosition({1, 2, 3});
    StepFrames(3, 0.25f);
    StepFrame(0);  // a paused frame as well
    EXPECT_EQ(still->Transform().LocalPosition(), (Engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace Game
