/*
 * Checks the resource bubble's text, tail, closing paths and back-button hold, and its placement
 * by TooltipHandler. The fixture builds one closed bubble with its parts wired; Show opens it and
 * steps past the fade-in, a test then presses something, and ClosedAfterItsFade steps past the
 * fade-out before looking. The counter hints grows when the hint's action runs, so it tells a hint
 * press from the other ways of closing.
 */
#include "hud/game/resource_preview_bubble.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hud/game/bubble_test_support.h"
#include "hud/game/tooltip_handler.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/screens_test_support.h"

namespace Game {
namespace {

const Engine::Color kRed{1, 0, 0, 1};

// A game manager with the game's input, a back-button chain, and the bubble as the regatta's
// template holds it: 300 wide, the icon, the count, a hint button and two close buttons
// (the cross and the shade behind), staying until closed.
class ResourcePreviewBubbleTest : public Loomwork::UI::Testing::ScreensTest,
                                  protected Testing::GameInput {
protected:
    ResourcePreviewBubbleTest() {
        auto object = Element("ResourceBubble");
        object->SetActive(false);
        auto root = object->GetComponent<Engine::UI::RectTransform>();
        root->SetSizeDelta({300, 120});
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        tail = Element("Tail", object.Get())->GetComponent<Engine::UI::RectTransform>();
        label = Element("Count", object.Get())->AddComponent<Engine::UI::RichTextLabel>();
        hint = Add<Loomwork::UI::LoomButton>("Hint", object.Get());
        cross = Add<Loomwork::UI::LoomButton>("Cross", object.Get());
        shade = Add<Loomwork::UI::LoomButton>("Shade", object.Get());
        bubble = object->AddComponent<ResourcePreviewBubble>();
        bubble->SetParts(group, root, group, tail);
        bubble->SetOnScreenTime(-1);
        bubble->SetResourceParts(Element("Icon", object.Get())->AddComponent<Engine::UI::Image>(),
                                 label, hint, {cross, shade}, kRed);
        // Activated once with its parts in place and then switched off, so a test starts with a
        // bubble that is set up but closed.
        object->SetActive(true);
        object->SetActive(false);
    }

    void Show(float tailOffset = 0) {
        bubble->Show(ResourceType::Wood, 12, 50, tailOffset, [this] { ++hints; });
        // Steps 0.4 s, enough for the alpha to reach the exact 1 that Open asks for.
        StepFrames(2, 0.2f);
    }

    bool Open() const { return bubble->SceneObject()->ActiveSelf() && group->Alpha() == 1; }

    // Each hide fades out before the bubble deactivates.
    bool ClosedAfterItsFade() {
        // Advances time by 0.6 s, so it belongs after the press that closes the bubble, and a
        // check of the moment of the press must come before it.
        StepFrames(3, 0.2f);
        return !bubble->SceneObject()->ActiveSelf();
    }

    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::RectTransform> tail;
    Engine::Ref<Engine::UI::RichTextLabel> label;
    Engine::Ref<Loomwork::UI::LoomButton> hint;
    Engine::Ref<Loomwork::UI::LoomButton> cross;
    Engine::Ref<Loomwork::UI::LoomButton> shade;
    Engine::Ref<ResourcePreviewBubble> bubble;
    int hints = 0;
};

TEST_F(ResourcePreviewBubbleTest, ShowsTheCountAndTheLimitInItsColourAndPlacesTheTail) {
    Show();
    EXPECT_TRUE(Open());
    EXPECT_EQ(label->Text(), "12<color=#FF0000FF> / 50</color>");
    EXPECT_EQ(tail->AnchoredPosition().x, 0);  // centred
    EXPECT_EQ(bubble->GetViewWidth(), 300);
    EXPECT_EQ(bubble->Tail(), tail.Get());
    // Shown again without closing first: the new offset must replace the centred one on an open
    // bubble.
    Show(30);
    EXPECT_EQ(tail->AnchoredPosition().x, 30);
}

TEST_F(ResourcePreviewBubbleTest, ATouchElsewhereKeepsItAndEachOfItsButtonsClosesIt) {
    Show();
    Tap();
    StepFrames(3, 0.2f);
    EXPECT_TRUE(Open());

    for (const auto& button : {cross, shade}) {
        SCOPED_TRACE(button->SceneObject()->Name());
        // In the first round the bubble is still open from above, in the second it has been
        // closed, so the buttons are tried after both kinds of show.
        Show();
        button->OnPointerClick(Pointer());
        EXPECT_TRUE(ClosedAfterItsFade());
        EXPECT_FALSE(bubble->HoldsBackButton());
    }
    // Neither the cross nor the shade may run the hint's action.
    EXPECT_EQ(hints, 0);

    Show();
    hint->OnPointerClick(Pointer());
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(ClosedAfterItsFade());
    hint->OnPointerClick(Pointer());  // a stale tap runs no forgotten action
    EXPECT_EQ(hints, 1);
}

TEST_F(ResourcePreviewBubbleTest, HoldsTheBackButtonOnceHoweverOftenShownAndClosesByIt) {
    // Compared against a starting count, so handlers that the base fixture may have put on the
    // chain do not matter.
    const int before = _chain->Count();
    Show();
    Show();
    EXPECT_EQ(_chain->Count(), before + 1);
    // The press reaches OnBackButtonPressed, which hides the bubble and takes it off the chain;
    // the count must fall back by one although Show ran twice.
    _chain->PropagateBackButtonPressed();
    EXPECT_TRUE(ClosedAfterItsFade());
    EXPECT_EQ(_chain->Count(), before);
    EXPECT_EQ(hints, 0);
}

// The tooltip placement on a 1000 x 800 screen canvas, the bubble 300 x 120 standing on its
// bottom middle: kept 20 units inside the canvas, the tail shifted back by the side shift, a
// point off the canvas or a bubble outside any canvas shown where it is.
TEST_F(ResourcePreviewBubbleTest, TheTooltipKeepsTheBubbleInsideItsCanvasAndItsTailOnThePoint) {
    // With the pivot at the bottom middle the bubble reaches 150 to either side of its position
    // and 120 above it. On this canvas that limits x to 500 - 20 - 150 = 330 either way, and y to
    // between -400 + 20 = -380 and 400 - 20 - 120 = 260.
    bubble->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetPivot({0.5f, 0});

    struct Case {
        const char* name;
        Engine::Vector3 point;
        bool inCanvas;
        Engine::Vector3 placed;
        float tail;
    };

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             // At the left edge the point -450 is moved to -330, a shift of 120, and the tail goes
             // to -120, which brings it back to -450. Vertical shifts leave the tail at 0. The
             // point at 600 lies beyond the half width of 500 and is not moved.
             Case{"centre", {100, 50, 0}, true, {100, 50, 0}, 0},
             Case{"left edge", {-450, 0, 0}, true, {-330, 0, 0}, -120},
             Case{"right edge", {450, 0, 0}, true, {330, 0, 0}, 120},
             Case{"under the top", {0, 380, 0}, true, {0, 260, 0}, 0},
             Case{"over the bottom", {0, -390, 0}, true, {0, -380, 0}, 0},
             Case{"off the canvas", {600, 0, 0}, true, {600, 0, 0}, 0},
             Case{"no canvas", {-450, 0, 0}, false, {-450, 0, 0}, 0},
         }) {
        SCOPED_TRACE(c.name);
        auto canvas = Element("Screen");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 800});
        // Passing false keeps the local placement instead of the world position when the parent
        // changes.
        bubble->Transform().SetParent(c.inCanvas ? &canvas->Transform() : nullptr, false);
        TooltipHandler::ShowTooltip(*bubble, c.point, ResourceType::Money, 126, 500,
                                    [this] { ++hints; });
        StepFrames(2, 0.2f);
        EXPECT_TRUE(Open());
        EXPECT_EQ(label->Text(), "126<color=#FF0000FF> / 500</color>");
        const Engine::Vector3 placed = bubble->Transform().Position();
        EXPECT_NEAR(placed.x, c.placed.x, 1e-3f);
        EXPECT_NEAR(placed.y, c.placed.y, 1e-3f);
        EXPECT_NEAR(tail->AnchoredPosition().x, c.tail, 1e-3f);
        hint->OnPointerClick(Pointer());
        EXPECT_TRUE(ClosedAfterItsFade());
        // Detached before its canvas is destroyed, since destroying a parent takes its children
        // along, and the next case uses the same bubble.
        bubble->Transform().SetParent(nullptr, false);
        Engine::Object::Destroy(canvas.Get());
    }
    // One hint press in each of the seven cases.
    EXPECT_EQ(hints, 7);
    // A point that is no number is off every canvas.
    auto canvas = Element("Screen");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 800});
    bubble->Transform().SetParent(&canvas->Transform(), false);
    // Ordered comparisons with NaN are false, so clamping against it has no usable result; what
    // counts here is that the bubble still opens and the tail stays a plain 0.
    TooltipHandler::ShowTooltip(*bubble, {nan, 0, 0}, ResourceType::Money, 1, 2, {});
    StepFrames(2, 0.2f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(tail->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Game
