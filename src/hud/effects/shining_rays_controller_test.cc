/*
 * Builds a small shine under an inactive root, lets each test set it up, then activates the root
 * and steps frames to check the rays' angle and order and the spots' scale. Activation is what
 * runs the controller's OnEnable, so settings read there have to be made before it. A scripted
 * generator stands in for the shared random source where a test must show that no shared draw was
 * taken.
 */
#include "hud/effects/shining_rays_controller.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {
namespace ShiningRaysControllerTesting {

// A reward's rays: the rays image, a reward beside them and two spots, under one controller.
class ShiningRaysControllerTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The root is switched off before anything is added, so the controller is not enabled until a
    // test activates it with its parts in place. Creation order gives the sibling order: reward 0,
    // rays 1, background spot 2, foreground spot 3.
    ShiningRaysControllerTest() {
        root = Engine::SceneObject::Create("Shine");
        root->SetActive(false);
        reward = Element("Reward");
        rays = Element("Rays")->AddComponent<Loomwork::UI::RaysImage>();
        background = Element("BackgroundSpot")->AddComponent<Engine::UI::Image>();
        foreground = Element("ForegroundSpot")->AddComponent<Engine::UI::Image>();
        controller = root->AddComponent<ShiningRaysController>();
        controller->SetParts(
            {.raysImage = rays, .backgroundSpot = background, .foregroundSpot = foreground});
    }

    // Time scale and random generator are global, so both go back to their defaults for the next
    // test.
    ~ShiningRaysControllerTest() override {
        Engine::Time::SetTimeScale(1);
        Engine::Random::SetGenerator(nullptr);
    }

    // The element joins the root without keeping its world pose, so its local values stay as
    // created.
    Engine::Ref<Engine::SceneObject> Element(const char* name) const {
        auto element = Engine::SceneObject::Create(name);
        element->AddComponent<Engine::UI::RectTransform>();
        element->Transform().SetParent(&root->Transform(), false);
        return element;
    }

    float RaysAngle() const { return rays->Transform().LocalEulerAngles().z; }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> reward;
    Engine::Ref<Loomwork::UI::RaysImage> rays;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::Image> foreground;
    Engine::Ref<ShiningRaysController> controller;
};

TEST_F(ShiningRaysControllerTest, TheRaysTurnOnUnscaledTimeAndStandWhenTheirSpeedIsZero) {
    // Bounds of 1 keep the spots from pulsing, which leaves the rays as the one thing moving.
    controller->SetSpotScales(1, 1);
    Engine::Time::SetTimeScale(0);
    root->SetActive(true);
    EXPECT_EQ(rays->Transform().GetSiblingIndex(), 0) << "behind the reward";
    // Two frames of 0.25 s at the default 30 degrees a second make 15 degrees.
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f) << "30 degrees a second of a paused game";
    controller->SetRaysRotationSpeed(0);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f);
    controller->SetRaysRotationSpeed(30);
    root->SetActive(false);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f) << "a disabled shine stands";
    // The order is applied on enabling, so the flag is set while the root is off and shows after
    // the next activation. Last of four children is index 3.
    controller->SetRaysOnTop(true);
    root->SetActive(true);
    EXPECT_EQ(rays->Transform().GetSiblingIndex(), 3) << "on top of the reward";
}

// The spots grow and shrink together between the bounds, a pulse after the other, from the rays'
// own generator: the game's shared draws stay untouched.
TEST_F(ShiningRaysControllerTest, BothSpotsPulseTogetherBetweenTheBoundsLeavingTheSharedDraws) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    root->SetActive(true);
    // Both start outside the bounds, so the first frame replaces them.
    float lowest = 2;
    float highest = 0;
    // 60 frames are 3 s, room for many pulses of at most 0.3 s, so the scale has time to spread.
    for (int frame = 0; frame < 60; ++frame) {
        StepFrame(0.05f);
        const float scale = background->Transform().LocalScale().x;
        // Comparing one spot's y with the other's x checks at once that the scale is uniform and
        // that both spots share it.
        EXPECT_FLOAT_EQ(foreground->Transform().LocalScale().y, scale);
        lowest = std::min(lowest, scale);
        highest = std::max(highest, scale);
    }
    EXPECT_GE(lowest, 0.95f - 1e-4f);
    EXPECT_LE(highest, 1.05f + 1e-4f);
    EXPECT_GT(highest - lowest, 0.02f) << "the spots pulse";
    EXPECT_TRUE(random->Draws().empty());
}

TEST_F(ShiningRaysControllerTest, SpotsPulseNeitherWhenBothAreHiddenNorWithABoundAtOne) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // First half: the bounds would allow a pulse, but neither spot is active when the controller
    // is enabled.
    background->SceneObject()->SetActive(false);
    foreground->SceneObject()->SetActive(false);
    root->SetActive(true);
    StepFrames(3, 0.1f);
    root->SetActive(false);
    // Second half: one spot is active again, but the lower bound is 1. Both changes are made while
    // the root is off, because pulsing is decided on enabling.
    foreground->SceneObject()->SetActive(true);
    controller->SetSpotScales(1, 1.05f);
    root->SetActive(true);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(random->Draws().empty());
    EXPECT_FLOAT_EQ(foreground->Transform().LocalScale().x, 1);
}

// A shine built without its background spot or its rays: the foreground spot pulses alone.
TEST_F(ShiningRaysControllerTest, AShineWithoutItsBackgroundSpotOrRaysPulsesItsForegroundSpot) {
    // The parts are replaced before activation. The old background spot stays in the scene but no
    // longer belongs to the controller, so its scale must remain 1.
    controller->SetParts({.raysImage = {}, .backgroundSpot = {}, .foregroundSpot = foreground});
    root->SetActive(true);
    float lowest = 2;
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        StepFrame(0.05f);
        lowest = std::min(lowest, foreground->Transform().LocalScale().x);
        highest = std::max(highest, foreground->Transform().LocalScale().x);
    }
    EXPECT_GE(lowest, 0.95f - 1e-4f);
    EXPECT_LE(highest, 1.05f + 1e-4f);
    EXPECT_GT(highest - lowest, 0.02f);
    EXPECT_FLOAT_EQ(background->Transform().LocalScale().x, 1) << "a spot not its own stays";
}

}  // namespace ShiningRaysControllerTesting
}  // namespace Game
