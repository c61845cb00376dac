/*
 * Checks that the UI tweens move the right properties by the right amount and end with their
 * component. Frames are stepped by hand, so the expected values are exact points along each tween.
 */
#include "platform/engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Engine::UI {
namespace {

class UiTweensTest : public Testing::TweenTest, public ::testing::Test {
protected:
    Ref<SceneObject> _object = SceneObject::Create("Element");
};

TEST_F(UiTweensTest, ComponentsAnimateTheirOwnProperties) {
    auto group = _object->AddComponent<CanvasGroup>();
    auto image = _object->AddComponent<Image>();
    auto rect = _object->AddComponent<RectTransform>();
    // Distinct channels show whether the fade leaves red, green and blue alone.
    image->SetColor({1, 0.5f, 0.25f, 1});
    image->SetFillAmount(0);

    UiTweens::Fade(*group, 0, 1).SetEase(Ease::Linear);
    UiTweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
    UiTweens::FillAmount(*image, 1, 1).SetEase(Ease::Linear);
    UiTweens::AnchoredPosition(*rect, {8, -4}, 1).SetEase(Ease::Linear);
    StepFrame();

    // One frame covers a quarter of these one-second linear tweens: alpha falls from 1 to 0.75,
    // fill rises from 0 to 0.25, and the position covers a quarter of (8, -4).
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    EXPECT_EQ(image->Color(), (Color{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{2, -1}));
    // The image's fade and fill; the other two tweens have other targets.
    EXPECT_EQ(Tweens::KillTarget(image.Get()), 2);
}

TEST_F(UiTweensTest, ATweenDiesWithItsComponent) {
    auto group = _object->AddComponent<CanvasGroup>();
    Tween fade = UiTweens::Fade(*group, 0, 1);
    Object::Destroy(group.Get());
    StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace Engine::UI
