#include "hud/effects/shining_rays_controller.h"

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

    ~ShiningRaysControllerTest() override {
        Engine::Time::SetTimeScale(1);
        Engine::Random::SetGenerator(nullptr);
    }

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
    controller->SetSpotScales(1, 1);
    Engine::Time::SetTimeScale(0);
    root->SetActive(true);
    EXPECT_EQ(rays->Transform().GetSiblingIndex(), 0) << "behind the reward";
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f) << "30 degrees a second of a paused game";
    controller->SetRaysRotationSpeed(0);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f);
    controller->SetRaysRotationSpeed(30);
    root->SetActive(false);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(RaysAngle(), 15, 0.01f) << "a disabled shine stands";
    controller->SetRaysOnTop(true);
    root->SetActive(true);
    EXPECT_EQ(rays->Transform().GetSiblingIndex(), 3) << "on top of the reward";
}

TEST_F(ShiningRaysControllerTest, BothSpotsPulseTogetherToRandomScalesOneAfterTheOther) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Each pulse draws its scale, then its length.
    random->Floats({1.05f, 0.2f, 0.95f, 0.1f});
    root->SetActive(true);
    StepFrame(0.1f);
    EXPECT_NEAR(background->Transform().LocalScale().x, 1.025f, 1e-4f) << "halfway";
    EXPECT_NEAR(foreground->Transform().LocalScale().y, 1.025f, 1e-4f);
    StepFrame(0.1f);
    EXPECT_NEAR(background->Transform().LocalScale().x, 1.05f, 1e-4f) << "at its end";
    StepFrame(0.05f);
    EXPECT_NEAR(foreground->Transform().LocalScale().x, 1.0f, 1e-4f)
        << "the next pulse starts where the last ended";
    EXPECT_EQ(random->Draws().size(), 4u);
    EXPECT_EQ(random->Draws()[2], (Engine::Testing::ScriptedRandom::Draw{false, 0.95f, 1.05f}));
}

TEST_F(ShiningRaysControllerTest, SpotsPulseNeitherWhenBothAreHiddenNorWithABoundAtOne) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    background->SceneObject()->SetActive(false);
    foreground->SceneObject()->SetActive(false);
    root->SetActive(true);
    StepFrames(3, 0.1f);
    root->SetActive(false);
    foreground->SceneObject()->SetActive(true);
    controller->SetSpotScales(1, 1.05f);
    root->SetActive(true);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(random->Draws().empty());
    EXPECT_FLOAT_EQ(foreground->Transform().LocalScale().x, 1);
}

}  // namespace ShiningRaysControllerTesting
}  // namespace Game
