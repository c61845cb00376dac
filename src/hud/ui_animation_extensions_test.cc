#include "hud/ui_animation_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

class UIAnimationExtensionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIAnimationExtensionsTest() {
        Engine::Tweens::Install();
        _group = Engine::SceneObject::Create("Button")->AddComponent<Engine::UI::CanvasGroup>();
        _group->SetAlpha(0);
        _group->Transform().SetLocalScale({0, 0, 0});
    }

    float Scale() const { return _group->Transform().LocalScale().x; }

    Engine::Ref<Engine::UI::CanvasGroup> _group;
};

TEST_F(UIAnimationExtensionsTest, AShowWaitsItsDelayInRealTimeThenAnimatesScaleAndOpacity) {
    Engine::Time::SetTimeScale(0);
    UIAnimationExtensions::ShowCanvasGroup(*_group, 0.5f, 0.4f, true, false);
    StepFrame(0.45f);
    EXPECT_EQ(_group->Alpha(), 0);
    StepFrame(0.25f);  // 0.2 s into the show: the scale is done, the opacity under way
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_GT(_group->Alpha(), 0);
    EXPECT_LT(_group->Alpha(), 1);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1);
}

TEST_F(UIAnimationExtensionsTest, AHideStopsTheShowAndOnlyAlphaLeavesTheScale) {
    UIAnimationExtensions::ShowCanvasGroup(*_group, 0, 1, true, false);
    StepFrame(0.1f);  // the scale half way
    UIAnimationExtensions::HideCanvasGroup(*_group, 0, 0, false, true);
    StepFrame(0.1f);
    EXPECT_EQ(_group->Alpha(), 0);
    const float scale = Scale();
    StepFrames(4);
    EXPECT_EQ(Scale(), scale);  // the show's scale tween was stopped, and the hide leaves it
}

}  // namespace
}  // namespace Game
