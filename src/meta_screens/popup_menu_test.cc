/*
 * Checks the pop-up menu's timing and the scroll faders' sizes on small scenes built from JSON
 * text. The fixture registers the component types, Make turns the text into live objects, and the
 * tests then step frames or move content by hand and read the results from the components.
 */
#include "meta_screens/popup_menu.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "meta_screens/mail_gift_item.h"
#include "meta_screens/scroll_fade_handler.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Game {
namespace {

class MetaWidgetsTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    // Both registrations must come before Make, because the JSON names its components by type,
    // from the engine's UI as well as from the game.
    MetaWidgetsTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterMetaScreensComponentTypes();
    }

    static Engine::Ref<Engine::SceneObject> Make(const std::string& text) {
        // Instantiates at the top level of the active scene and returns the first object created,
        // so a test's JSON lists its root object first.
        return Engine::SceneFile::Parse("Widget.json", text)
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0];
    }
};

// A menu whose panel, dimming and frame the tweens move, and one close button.
TEST_F(MetaWidgetsTest, TheMenuShowsAndHidesOnTimeAndACloseDuringTheShowReversesAtOnce) {
    // Field values such as 12 or 31 are the ids of components elsewhere in the text. The panel
    // starts inactive, so the menu is down until Show, and the shade carries both the dimming
    // image and the close button.
    const auto root = Make(R"({"objects": [
        {"id": 1, "name": "Menu", "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
            {"id": 3, "type": "Game.PopupMenu", "fields": {"_canvasGroup": 12, "_fadeImage": 22,
             "_menuRT": 31, "_closeButtons": [23]}}]},
        {"id": 10, "name": "Panel", "parent": 1, "active": false, "components": [
            {"id": 11, "type": "Engine.UI.RectTransform"}, {"id": 12, "type": "Engine.UI.CanvasGroup"}]},
        {"id": 20, "name": "Shade", "parent": 10, "components": [{"id": 21, "type": "Engine.UI.RectTransform"},
            {"id": 22, "type": "Engine.UI.Image"}, {"id": 23, "type": "Engine.UI.Button"}]},
        {"id": 30, "name": "Frame", "parent": 10, "components": [{"id": 31, "type": "Engine.UI.RectTransform"}]}
    ]})");
    const auto menu = root->GetComponent<PopupMenu>();
    const auto frame = root->Transform().Find("Panel/Frame");
    const auto shade = root->Transform().Find("Panel/Shade")->SceneObject();
    menu->Show();
    EXPECT_TRUE(menu->IsShown());
    // Half of the 0.3 second show. Out-back easing overshoots its target, so the scale may already
    // be above 1 here, which is why the upper bound below is 1.2.
    StepFrame(0.15f);
    EXPECT_GT(frame->LocalScale().x, 0);
    EXPECT_LT(frame->LocalScale().x, 1.2f);
    // Clicks through the subscription made in Awake, which calls Hide while the show is still
    // running.
    shade->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    // 0.1 of the hide's 0.2 seconds have passed, so the panel is still up.
    StepFrame(0.1f);
    EXPECT_TRUE(menu->IsShown());
    // Brings the hide to 0.21 seconds, just past its end. Had the hide waited for the show's
    // remaining 0.15 seconds, the panel would still be up.
    StepFrame(0.11f);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 0);
    menu->Show();
    // Just past the 0.3 seconds, so both tweens have landed exactly on their targets. It also
    // shows that the menu opens again after an interrupted show.
    StepFrame(0.31f);
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(shade->GetComponent<Engine::UI::Image>()->Color().a, PopupMenu::kFadeAlpha);
}

// A view 100 high over content 300 high, whose faders are 40 high when authored.
TEST_F(MetaWidgetsTest, EachFaderIsAsLargeAsTheContentHiddenBeyondItsEdge) {
    // The content is anchored and pivoted at the view's top edge, so its anchored y equals the
    // height scrolled out above. With 300 of content in a view of 100, that runs from 0 to 200.
    const auto root = Make(R"({"objects": [
        {"id": 1, "name": "View", "components": [{"id": 2, "type": "Engine.UI.RectTransform",
            "fields": {"sizeDelta": {"x": 100, "y": 100}}},
            {"id": 3, "type": "Engine.UI.ScrollRect", "fields": {"content": 11, "viewport": 2}},
            {"id": 4, "type": "Game.ScrollFadeHandler", "fields": {"_scrollRect": 3,
             "_contentRT": 11, "_topFaderRT": 21, "_bottomFaderRT": 31}}]},
        {"id": 10, "name": "Content", "parent": 1, "components": [{"id": 11, "type": "Engine.UI.RectTransform",
            "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 0, "y": 1}, "pivot": {"x": 0, "y": 1},
            "sizeDelta": {"x": 100, "y": 300}}}]},
        {"id": 20, "name": "Top", "parent": 1, "components": [{"id": 21, "type": "Engine.UI.RectTransform",
            "fields": {"sizeDelta": {"x": 100, "y": 40}}}]},
        {"id": 30, "name": "Bottom", "parent": 1, "components": [{"id": 31, "type": "Engine.UI.RectTransform",
            "fields": {"sizeDelta": {"x": 100, "y": 40}}}]}
    ]})");
    const auto content =
        root->Transform().Find("Content")->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const auto height = [&root](const char* name) {
        return root->Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->Rect()
            .height;
    };
    const auto handler = root->GetComponent<ScrollFadeHandler>();

    struct Case {
        float offset;
        float top;
        float bottom;
    };

    // The height hidden above is the offset, the height hidden below is 200 less the offset, and
    // each is capped at 40. Offset 25 hides 25 above and 175 below, giving 25 and 40. The last
    // case needs the top fader back at 40 after it has been 0 and 25, so the cap must be the
    // authored height, not the current one.
    for (const Case& each : {Case{0, 0, 40}, Case{25, 25, 40}, Case{200, 40, 0}}) {
        content->SetAnchoredPosition({0, each.offset});
        // Called directly after the move, so the check does not depend on a scroll event arriving.
        handler->RecalculateFadersSize({});
        // The offset is printed on failure to tell which case broke, and the remaining cases still
        // run.
        EXPECT_FLOAT_EQ(height("Top"), each.top) << each.offset;
        EXPECT_FLOAT_EQ(height("Bottom"), each.bottom) << each.offset;
    }
}

}  // namespace
}  // namespace Game
