/*
 * Tests three buttons that differ in how they show a press: one changes its height, one scales its
 * content, one shifts the offsets or padding of its parts. The fixture builds each on an element
 * of known size, and the tests drive the pointer handlers and read the geometry back. Frames are
 * stepped by hand, which lets the scaling be checked halfway as well as at its end.
 */
#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/layout_group.h"
#include "ui/widgets/clickable_loom_button.h"
#include "ui/widgets/scalable_loom_button.h"
#include "ui/widgets/smart_loom_button.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

class LoomButtonVariantsTest : public Testing::WidgetTest {
protected:
    LoomButtonVariantsTest() { RunHost(); }

    // A button of `T` on a 200 x 80 element, loaded once its size is set.
    template <class T>
    Engine::Ref<T> Make() {
        auto object = Element("Button");
        // The element is kept inactive while it is sized and reset, so that the button loads with
        // a height of 80 and not with a default one. Activating it earlier would let the button
        // load before its size is known.
        object->SetActive(false);
        object->GetComponent<RectTransform>()->SetSizeDelta({200, 80});
        auto button = object->AddComponent<T>();
        button->Reset();
        object->SetActive(true);
        return button;
    }

    // A child stretched over the button, inset by the offsets.
    static Engine::Ref<RectTransform> Part(Engine::SceneObject& button, Vector2 offsetMin,
                                           Vector2 offsetMax) {
        // With anchors at opposite corners of the button, the offsets are distances from its
        // edges: {0, 10} as the minimum lifts the lower edge by 10, and {0, -10} as the maximum
        // lowers the upper edge by 10.
        auto rect = Element("Part", &button)->GetComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
        return rect;
    }
};

// The height goes from 80 to the default pressed height of 65 and back. A press while not
// interactable changes nothing, so the event and haptic counts stay at the one from the first
// press.
TEST_F(LoomButtonVariantsTest, AClickableButtonTakesItsPressedHeightWhileHeld) {
    auto button = Make<ClickableLoomButton>();
    auto rect = button->SceneObject()->GetComponent<RectTransform>();
    EXPECT_EQ(button->PressedHeight(), 65);
    int presses = 0;
    button->PressedDown.Add([&](const Engine::UI::PointerEventData&) { ++presses; });

    button->OnPointerDown(Pointer());
    EXPECT_EQ(rect->Rect().height, 65);
    button->OnPointerUp(Pointer());
    EXPECT_EQ(rect->Rect().height, 80);

    button->SetInteractable(false);
    button->OnPointerDown(Pointer());
    EXPECT_EQ(rect->Rect().height, 80);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(_haptics->feedbacks.size(), 1U);
}

TEST_F(LoomButtonVariantsTest, AScalableButtonShrinksInATenthOfASecondOfRealTime) {
    // Stopped game time shows that the scaling follows real time.
    Engine::Time::SetTimeScale(0);
    auto button = Make<ScalableLoomButton>();
    auto content = Element("Content", button->SceneObject().Get())->GetComponent<RectTransform>();
    button->SetContentTransform(content);
    const auto scale = [&] {
        return content->Transform().LocalScale();
    };

    button->OnPointerDown(Pointer());
    StepFrame(0.05f);
    // Half of the tenth of a second has passed, so the scale must lie strictly between its two
    // ends.
    EXPECT_LT(scale().x, 1);
    EXPECT_GT(scale().x, 0.9f);
    StepFrame(0.05f);
    // Only x and y shrink; z keeps its 1.
    EXPECT_EQ(scale(), (Vector3{0.9f, 0.9f, 1}));

    button->OnPointerUp(Pointer());
    StepFrame(0.1f);
    EXPECT_EQ(scale(), Vector3::One());

    // A blocked button ignores the press, and the content keeps its full scale through the whole
    // time a shrink would take.
    button->SetInteractable(false);
    button->OnPointerDown(Pointer());
    StepFrame(0.1f);
    EXPECT_EQ(scale(), Vector3::One());
}

TEST_F(LoomButtonVariantsTest, ASmartButtonSinksItsFaceOntoItsSide) {
    auto button = Make<SmartLoomButton>();
    Engine::SceneObject& object = *button->SceneObject();
    SmartLoomButton::Parts parts;
    parts.background = Part(object, {0, 0}, {0, 0});
    parts.side = Part(object, {0, 0}, {0, 0});
    // The lower edge of the top part sits 10 above the button's, and this gap is the distance that
    // the face sinks by.
    parts.top = Part(object, {0, 10}, {0, 0});
    parts.overlay = Part(object, {0, 0}, {0, 0});
    button->SetParts(parts);
    StepFrame();

    button->OnPointerDown(Pointer());
    EXPECT_EQ(parts.background->OffsetMax(), (Vector2{0, -10}));
    EXPECT_EQ(parts.overlay->OffsetMax(), (Vector2{0, -10}));
    // Background, overlay and side lose 10 at their upper edge and so get shorter. The top part
    // moves both edges by 10, from 10 to 0 and from 0 to -10, and therefore keeps its height.
    EXPECT_EQ(parts.side->OffsetMax(), (Vector2{0, -10}));
    EXPECT_EQ(parts.top->OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(parts.top->OffsetMax(), (Vector2{0, -10}));

    // The release must restore the starting offsets exactly; any remainder would add up over
    // repeated presses.
    button->OnPointerUp(Pointer());
    EXPECT_EQ(parts.background->OffsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(parts.side->OffsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(parts.top->OffsetMin(), (Vector2{0, 10}));
    EXPECT_EQ(parts.top->OffsetMax(), (Vector2{0, 0}));
}

// A button a scene gives none of its sinking parts (the price button of a chest's info screen
// names only its text group) is pressed and released like any other.
TEST_F(LoomButtonVariantsTest, ASmartButtonWithoutItsPartsStillClicks) {
    auto button = Make<SmartLoomButton>();
    int clicks = 0;
    const auto tap = button->OnClick.Subscribe([&clicks] { ++clicks; });
    StepFrame();

    // All three handlers run with every part empty, so each use of a part has to tolerate its
    // absence.
    button->OnPointerDown(Pointer());
    button->OnPointerUp(Pointer());
    button->OnPointerClick(Pointer());
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoomButtonVariantsTest, ASmartButtonWithALayoutGroupMovesItsPadding) {
    auto button = Make<SmartLoomButton>();
    auto layout =
        Element("Layout", button->SceneObject().Get())->AddComponent<Engine::UI::LayoutGroup>();
    // The order is left, right, top, bottom: the top has 12 and the bottom 4.
    layout->SetPadding({0, 0, 12, 4});
    SmartLoomButton::Parts parts;
    parts.layout = layout;
    button->SetParts(parts);
    StepFrame();

    button->OnPointerDown(Pointer());
    // The bottom goes from 4 to 12 while held. New padding alone would not move the children at
    // once, so the button also runs one horizontal and one vertical pass and forces a rebuild of
    // the layout's own rect.
    EXPECT_EQ(layout->Padding().bottom, 12);
    EXPECT_EQ(layout->HorizontalLayoutCount(), 1);
    EXPECT_EQ(layout->VerticalLayoutCount(), 1);
    ASSERT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().size(), 1U);
    EXPECT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds()[0].Get(),
              layout->SceneObject()->GetComponent<RectTransform>().Get());

    button->OnPointerUp(Pointer());
    EXPECT_EQ(layout->Padding().bottom, 4);
    // The list keeps growing, so two entries mean one rebuild for the press and one for the
    // release.
    EXPECT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().size(), 2U);
}

}  // namespace
}  // namespace Loomwork::UI
