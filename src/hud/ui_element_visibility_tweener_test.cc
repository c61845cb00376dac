/*
 * Drives the three tweener kinds frame by frame and reads scale and alpha back from a real
 * element. Tweeners are made through VisibilityTweenerData, as a template would make them, and
 * Init leaves the pop-up and fold kinds hidden before a test begins. The frame lengths are chosen
 * around the default show and hide time of 0.15 s, and the callback counter shows when a sequence
 * really ended.
 */
#include "hud/ui_element_visibility_tweener.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// An element whose view root, canvas group and content group the tweeners drive.
class Element final : public IAnimatableUIElement {
public:
    Element() {
        // The view root and the canvas group sit on one object and the content group on its child,
        // so the two alphas can be checked apart.
        auto object = Engine::SceneObject::Create("Bubble");
        root = object->AddComponent<Engine::UI::RectTransform>();
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        content = Engine::SceneObject::Create("Content", object->Transform())
                      ->AddComponent<Engine::UI::CanvasGroup>();
    }

    Engine::UI::CanvasGroup* CanvasGroup() override { return group.Get(); }

    Engine::UI::RectTransform* ViewRoot() override { return root.Get(); }

    Engine::UI::CanvasGroup* ContentGroup() override { return content.Get(); }

    // The x axis is enough for both kinds: the pop-up scales all axes alike and the default fold
    // is flat along x.
    float ScaleX() const { return root->Transform().LocalScale().x; }

    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::CanvasGroup> content;
};

class VisibilityTweenerTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // One test stops the global time scale, which must not carry over to the next.
    ~VisibilityTweenerTest() override { Engine::Time::SetTimeScale(1); }

    std::unique_ptr<IUIElementVisibilityAnimation> Make(VisibilityTweenerKind kind) {
        VisibilityTweenerData data;
        data._kind = kind;
        std::unique_ptr<IUIElementVisibilityAnimation> tweener = data.Create();
        // Puts the element in the kind's hidden state. The base kind leaves it as it was.
        tweener->Init(element);
        return tweener;
    }

    Element element;
    int calls = 0;
};

TEST_F(VisibilityTweenerTest, TheLastCallWinsAndAShowAndHideRunsOnUnscaledTime) {
    const auto popUp = Make(VisibilityTweenerKind::PopUp);
    EXPECT_EQ(element.ScaleX(), 0);
    EXPECT_EQ(element.group->Alpha(), 0);

    popUp->ShowImmediately();
    popUp->Hide(0, [this] { ++calls; });
    // A third of the 0.15 s hide, so the next show interrupts it midway.
    StepFrame(0.05f);
    EXPECT_GT(element.group->Alpha(), 0);
    // A show during the hide completes the hide first (hidden, called back), then shows.
    popUp->Show(0, nullptr);
    // Checked before any further frame: the hide's callback ran inside the call to Show.
    EXPECT_EQ(calls, 1);
    StepFrame(0.05f);
    EXPECT_GT(element.group->Alpha(), 0);
    EXPECT_LT(element.group->Alpha(), 1);
    // Brings the show to 0.16 s, just past its end, so rounding in the frame sums cannot leave it
    // unfinished.
    StepFrame(0.11f);
    EXPECT_EQ(element.group->Alpha(), 1);
    EXPECT_FLOAT_EQ(element.ScaleX(), 1);

    popUp->HideImmediately();
    // With game time stopped, progress from here on can only come from unscaled time.
    Engine::Time::SetTimeScale(0);
    popUp->ShowAndHideAfter(3, [this] { ++calls; });
    StepFrames(3, 0.05f);
    EXPECT_EQ(element.group->Alpha(), 1);  // visible at 0.15 s
    StepFrames(60, 0.05f);
    EXPECT_EQ(element.group->Alpha(), 1);  // about 3.15 s: the hide begins
    StepFrame(0.05f);
    EXPECT_LT(element.group->Alpha(), 1);
    StepFrame(0.05f);  // 3.25 s
    // Still the one call from the first hide, because the callback waits for the whole chain and
    // not for the show.
    EXPECT_EQ(calls, 1);
    StepFrame(0.1f);  // past 3.3 s
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(element.group->Alpha(), 0);
}

TEST_F(VisibilityTweenerTest, TheFoldUnfoldsWhileItsContentFadesInToTheSameEnd) {
    const auto fold = Make(VisibilityTweenerKind::Fold);
    element.group->SetAlpha(1);  // not the fold's business
    EXPECT_EQ(element.root->Transform().LocalScale(), (Engine::Vector3{0, 1, 1}));
    EXPECT_EQ(element.content->Alpha(), 0);

    fold->Show(0, [this] { ++calls; });
    StepFrame(0.015f);  // the content waits the first 10 % of the show
    EXPECT_EQ(element.content->Alpha(), 0);
    EXPECT_GT(element.ScaleX(), 0);
    // Now 0.155 s in total, past the common end of the scale and the content's fade.
    StepFrame(0.14f);
    EXPECT_EQ(element.content->Alpha(), 1);
    EXPECT_FLOAT_EQ(element.ScaleX(), 1);
    EXPECT_EQ(calls, 1);

    fold->Hide(0, [this] { ++calls; });
    // Lies between the end of the content's fade at 0.12 s and the end of the fold at 0.15 s.
    StepFrame(0.125f);  // the content is out after 80 % of the hide, the fold still closing
    EXPECT_EQ(element.content->Alpha(), 0);
    EXPECT_GT(element.ScaleX(), 0);
    StepFrame(0.03f);
    EXPECT_EQ(element.ScaleX(), 0);
    EXPECT_EQ(calls, 2);
    // Still the value set at the start: neither Init, nor the show, nor the hide wrote to this
    // group.
    EXPECT_EQ(element.group->Alpha(), 1);
}

TEST_F(VisibilityTweenerTest, TheBaseKindShowsNothingAndNeverCallsBack) {
    const auto base = Make(VisibilityTweenerKind::Base);
    // Neither the hidden nor the shown scale, so a write of either one would be noticed.
    element.root->Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    base->Show(0, [this] { ++calls; });
    base->Hide(0, [this] { ++calls; });
    base->ShowAndHideAfter(0, [this] { ++calls; });
    // A full second, far longer than a default show and hide together, so a late callback would be
    // counted.
    StepFrames(10, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(element.ScaleX(), 0.5f);
}

TEST_F(VisibilityTweenerTest, ATemplateChoosesTheKindByName) {
    // Fields that the JSON does not name keep their defaults.
    VisibilityTweenerData data;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_kind": "Fold", "_showTime": 0.3, "_showEase": "Linear",
            "_initialScale": {"x": 1, "y": 0, "z": 1}})",
        data));
    EXPECT_EQ(data._kind, VisibilityTweenerKind::Fold);
    const std::unique_ptr<IUIElementVisibilityAnimation> fold = data.Create();
    fold->Init(element);
    EXPECT_EQ(element.root->Transform().LocalScale(), (Engine::Vector3{1, 0, 1}));
    fold->Show(0, nullptr);
    // Half of the 0.3 s show on a linear ease gives 0.5. With the default 0.15 s the scale would
    // already be 1.
    StepFrame(0.15f);
    EXPECT_NEAR(element.root->Transform().LocalScale().y, 0.5f, 1e-4f);  // 0.3 s long
}

}  // namespace
}  // namespace Game
