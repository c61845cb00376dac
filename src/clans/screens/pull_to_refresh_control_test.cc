#include "clans/screens/pull_to_refresh_control.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Clans {
namespace PullToRefreshControlTests {

class PullToRefreshControlTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // A viewport of 600 by 800 around its centre, with four dots.
    PullToRefreshControlTest() {
        const auto object = Engine::SceneObject::Create("ClansList");
        object->SetActive(false);
        const auto viewport = object->AddComponent<Engine::UI::RectTransform>();
        viewport->SetSizeDelta({600, 800});
        for (int index = 0; index < 4; ++index) {
            dots.push_back(Engine::SceneObject::Create("Dot", object->Transform())
                               ->AddComponent<Engine::UI::Image>());
        }
        control = object->AddComponent<PullToRefreshControl>();
        control->SetParts(viewport, dots, {});
        object->SetActive(true);
        StepFrame(0.01f);
    }

    Engine::Vector3 Dot(int index) const { return dots[index]->Transform().LocalPosition(); }

    std::vector<Engine::Ref<Engine::UI::Image>> dots;
    Engine::Ref<PullToRefreshControl> control;
};

TEST_F(PullToRefreshControlTest, TheDotsFollowThePullFromEitherEndAndBlendWithIt) {
    // At rest: around the viewport's centre, in the starting colour.
    EXPECT_NEAR(Dot(0).x, 0, 1e-3f);
    EXPECT_NEAR(Dot(0).y, 50, 1e-3f);
    EXPECT_EQ(dots[0]->Color(), (Engine::Color{1, 1, 1, 0}));

    // Half a pull from the end: below the viewport's bottom (-400), half blended.
    control->OnPull(-0.5f);
    // The way in eases in-sine: from the back distance outside to the forward distance inside.
    const float easedIn = 1 - std::cos(0.5f * std::numbers::pi_v<float> / 2);
    const float offset = -100 + (100 - -100) * easedIn;
    const float shift = std::numbers::pi_v<float> * easedIn;
    EXPECT_NEAR(Dot(0).y, -400 + offset + 50 * std::cos(shift), 1e-2f);
    EXPECT_NEAR(Dot(0).x, 50 * std::sin(shift), 1e-2f);
    EXPECT_LT(Dot(0).y, -400);
    EXPECT_NEAR(dots[0]->Color().a, 0.5f, 1e-4f);

    // A full pull from the start: the top edge plus the forward distance's way back, all blended;
    // a pull past full or not a number saturates.
    control->OnPull(1);
    EXPECT_NEAR(Dot(0).y, 400 - 100 + 50 * std::cos(std::numbers::pi_v<float>), 1e-2f);
    EXPECT_EQ(dots[0]->Color().a, 1);
    control->OnPull(7);
    EXPECT_EQ(dots[0]->Color().a, 1);
    control->OnPull(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(dots[0]->Color().a, 0);
}

TEST_F(PullToRefreshControlTest, ItSpinsUntilCancelledAndThenFades) {
    control->OnPull(1);
    const float before = Dot(0).x;
    control->StartRotation();
    StepFrame(0.1f);
    EXPECT_NE(Dot(0).x, before);
    control->OnRefreshCancelled();
    EXPECT_FALSE(control->IsRotating());
    const float stopped = Dot(0).x;
    StepFrames(3, 0.25f);
    EXPECT_EQ(Dot(0).x, stopped);
    EXPECT_EQ(dots[0]->Color().a, 0);
}

}  // namespace PullToRefreshControlTests
}  // namespace Game::Clans
