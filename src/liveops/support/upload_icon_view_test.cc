/*
 * Steps tween time by hand and checks the view's scale, fill and active state through a pop-in, a
 * restart, a pulse and a shrink.
 */
#include "liveops/support/upload_icon_view.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Loomwork {
namespace {

class UploadIconViewTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    UploadIconViewTest() {
        auto object = Engine::SceneObject::Create("Upload");
        // Inactive while it is put together, so the view wakes only after Configure and Init finds
        // its references.
        object->SetActive(false);
        auto root = object->AddComponent<Engine::UI::RectTransform>();
        auto icon = Engine::SceneObject::Create("Icon")->AddComponent<Engine::UI::Image>();
        _overlay = Engine::SceneObject::Create("Overlay")->AddComponent<Engine::UI::Image>();
        _view = object->AddComponent<UploadIconView>();
        _view->Configure(root, icon, _overlay);
        object->SetActive(true);  // wakes: hidden at zero scale
        _root = &root->Transform();
        _icon = &icon->Transform();
    }

    float RootScale() const { return _root->LocalScale().x; }

    Engine::Ref<UploadIconView> _view;
    Engine::Ref<Engine::UI::Image> _overlay;
    Engine::Transform* _root = nullptr;
    Engine::Transform* _icon = nullptr;
};

TEST_F(UploadIconViewTest, ItPopsInPulsesAndShrinksFromWhereItIs) {
    EXPECT_FALSE(_view->SceneObject()->ActiveSelf());
    EXPECT_EQ(RootScale(), 0);
    _view->Show();
    EXPECT_TRUE(_view->SceneObject()->ActiveSelf());
    StepFrames(2, 0.05f);
    EXPECT_GT(RootScale(), 0);
    // A second show starts the pop-in again from nothing.
    _view->Show();
    EXPECT_EQ(RootScale(), 0);
    // Ten steps make 0.5 s. The pop-in takes 0.35 s, and the icon's pulse then waits 0.6 s, so
    // both scales rest at 1.
    StepFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(RootScale(), 1);
    EXPECT_FLOAT_EQ(_icon->LocalScale().x, 1);
    // Pulsing: the overlay empties counter-clockwise, then fills clockwise.
    StepFrames(6, 0.05f);
    // About 0.45 s into the round, just before the emptying ends at 0.5 s.
    EXPECT_FALSE(_view->OverlayClockwise());
    EXPECT_LT(_overlay->FillAmount(), 1);
    StepFrames(14, 0.05f);
    // About 1.15 s into the round: the filling began at 0.6 s and the next round starts at 1.2 s.
    EXPECT_TRUE(_view->OverlayClockwise());

    _view->Show();
    // One step of 0.05 s out of 0.25 s leaves the root partway, which the shrink check needs.
    StepFrames(1, 0.05f);
    const float midway = RootScale();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 0.99f);
    _view->Hide();
    EXPECT_FLOAT_EQ(RootScale(), midway);  // from where it was, not from full size
    StepFrames(10, 0.05f);
    EXPECT_EQ(RootScale(), 0);
    EXPECT_FALSE(_view->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Loomwork
