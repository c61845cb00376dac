/*
 * Checks the built-in templates through the controls made from them, then the errors given when a
 * template lacks a part. The first two tests read sizes and colours from fresh controls and
 * measure a whole view at several screen sizes, with RectIn giving rectangles in the view's own
 * space. The last one registers broken templates under the built-in names, so that the ordinary
 * constructors load them and fail, and then looks through the scene for copies left behind.
 */
#include "devconsole/console_prefabs.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_dashboard_scroll.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_view.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {
namespace ConsolePrefabsTesting {

class ConsolePrefabsTest : public Testing::ConsoleTest {
protected:
    // Puts `objects` in place of the built-in template `name`.
    static void ReplaceTemplate(const std::string& name, const std::string& objects) {
        // The replacement's JSON names UI components by type, so these types are registered before
        // it is parsed, even if no console template has been copied yet.
        Engine::UI::RegisterComponentTypes();
        Engine::Prefab::Register("Halden.DevConsole/" + name,
                                 std::make_shared<Engine::Prefab>(Engine::SceneFile::Parse(
                                     name + ".json", R"({"objects": [)" + objects + "]}")));
    }
};

TEST_F(ConsolePrefabsTest, TheBuiltInTemplatesGiveTheControlsTheirSizesAndColours) {
    ConsoleButton button;
    EXPECT_FLOAT_EQ(button.PreferredHeight(), ConsoleWidget::ControlHeight);
    ConsoleText text;
    EXPECT_EQ(text.Label()->FontSize(), ConsoleText::FontSize);
    EXPECT_EQ(text.Color(), Engine::Color(1, 1, 1, 1));
    ConsoleToggle toggle;
    EXPECT_FLOAT_EQ(toggle.PreferredHeight(), ConsoleWidget::ControlHeight);
    EXPECT_EQ(toggle.BarColor(), Engine::Color(0.45f, 0.45f, 0.45f, 1));
    toggle.SetValue(true);
    EXPECT_EQ(toggle.BarColor(), Engine::Color(0.30f, 0.69f, 0.31f, 1));
    EXPECT_EQ(toggle.KnobColor(), Engine::Color(1, 1, 1, 1));
    ConsoleFlexibleSpace space;
    EXPECT_FLOAT_EQ(space.FlexibleWidth(), 1);
    EXPECT_FLOAT_EQ(space.FlexibleHeight(), 1);
    ToolbarToggleButton toolbarButton;
    EXPECT_EQ(toolbarButton.BackgroundColor(), Engine::Color(0.25f, 0.25f, 0.25f, 1));
    ConsoleWindow window;
    EXPECT_FALSE(window.CaptionBarVisible());
    EXPECT_EQ(window.Content()->SceneObject()->Name(), "Content");
}

// A part's rectangle in the view's own space: the stand-in draws the canvas as the screen.
Engine::Rect RectIn(const Engine::UI::RectTransform& part, const ConsoleView& view) {
    // Corner 0 is the lower-left and corner 2 the upper-right, so y runs up from the view's bottom
    // edge. That is why the toolbar at the top is expected at h - 100 and the close bar at 0.
    const auto corners = part.WorldCorners();
    const Engine::Vector3 origin =
        view.SceneObject()->GetComponent<Engine::UI::RectTransform>()->WorldCorners()[0];
    return {corners[0].x - origin.x, corners[0].y - origin.y, corners[2].x - corners[0].x,
            corners[2].y - corners[0].y};
}

TEST_F(ConsolePrefabsTest, TheBuiltInViewLaysItsFrameOutOnEveryScreen) {
    // The two portrait sizes differ only in height and the third is landscape, so a position fixed
    // for one screen fails on another. On 1080 by 1920 the pages get 920 by 1720 at (80, 100), and
    // the right arrow starts at (1000, 840).
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2400}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine::Screen::SetSize(width, height);
        const Engine::Ref<ConsoleView> view = ConsoleView::Create();
        ConsoleDashboard& dashboard = view->Dashboard();
        auto fps = ConsoleUtils::CreateToolbarToggleButton("FPS", {});
        dashboard.AddToolbarWidget(fps);
        dashboard.AddPage(std::make_shared<ConsolePage>(false));
        dashboard.AddPage(std::make_shared<ConsolePage>(false));
        dashboard.Open();
        auto log = ConsoleUtils::CreateToolbarToggleButton("Log", {});
        dashboard.AddToolbarWidget(log);

        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        const auto rectOf = [&](const Engine::UI::Button& button) {
            return RectIn(*button.SceneObject()->GetComponent<Engine::UI::RectTransform>(), *view);
        };
        // The toolbar strip across the top, the close bar across the bottom, the arrows at the
        // middle of the sides and the pages between them all.
        EXPECT_EQ(RectIn(*dashboard.Toolbar(), *view), Engine::Rect(0, h - 100, w, 100));
        EXPECT_EQ(rectOf(*dashboard.CloseConsoleButton1()), Engine::Rect(0, 0, w, 100));
        EXPECT_EQ(rectOf(*dashboard.PageLeftButton()), Engine::Rect(0, h / 2 - 120, 80, 240));
        EXPECT_EQ(rectOf(*dashboard.PageRightButton()), Engine::Rect(w - 80, h / 2 - 120, 80, 240));
        EXPECT_EQ(
            RectIn(*dashboard.Scroll()->SceneObject()->GetComponent<Engine::UI::RectTransform>(),
                   *view),
            Engine::Rect(80, 100, w - 160, h - 200));
        // Along the strip: its close button, then the tools' switches in the order added, whether
        // added before the opening or while open.
        EXPECT_EQ(rectOf(*dashboard.CloseConsoleButton2()), Engine::Rect(10, h - 90, 80, 80));
        // Each place follows from the one before with a gap of 10: the close button ends at 10 +
        // 80 = 90, the first switch runs from 100 to 240, and the second starts at 250.
        EXPECT_EQ(RectIn(*fps->RectTransform(), *view), Engine::Rect(100, h - 90, 140, 80));
        EXPECT_EQ(RectIn(*log->RectTransform(), *view), Engine::Rect(250, h - 90, 140, 80));

        // A finger at each button's centre meets the button's own face first.
        for (const Engine::Ref<Engine::UI::Button>& button :
             {dashboard.CloseConsoleButton1(), dashboard.CloseConsoleButton2(),
              dashboard.PageLeftButton(), dashboard.PageRightButton()}) {
            const auto corners =
                button->SceneObject()->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
            const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            // The world-space centre serves as the screen point, since the canvas is drawn as the
            // screen. The hits are checked for being empty before the first is read, and that one
            // must be the button's own object, not a child or another control lying over it.
            const auto hits = Engine::UI::GraphicRaycaster::RaycastAll({centre.x, centre.y});
            ASSERT_FALSE(hits.empty());
            EXPECT_EQ(hits.front()->SceneObject(), button->SceneObject());
        }
        // Destruction takes effect at the end of the frame, so the step is needed to clear this
        // view away before the next size builds its own.
        Engine::Object::Destroy(view->SceneObject().Get());
        StepFrame();
    }
    // The screen size is shared state that outlives the test, so it is set to 1080 by 1920 again
    // after the landscape round.
    Engine::Screen::SetSize(1080, 1920);
}

// Each replacement lacks one thing its control looks up. The button and the flexible space miss a
// component on the root, while the window and the page miss the child object 'Content'.
TEST_F(ConsolePrefabsTest, ATemplateWithoutAPartTheKitDrivesFailsNamingIt) {
    ReplaceTemplate("Controls/ConsoleButton",
                    R"({"id": 1, "name": "ConsoleButton",
                        "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
                                       {"id": 3, "type": "Engine.UI.LayoutElement"}]})");
    ReplaceTemplate("Controls/ConsoleWindow",
                    R"({"id": 1, "name": "ConsoleWindow",
                        "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
                                       {"id": 3, "type": "Engine.UI.LayoutElement"},
                                       {"id": 4, "type": "Engine.UI.CanvasGroup"}]})");

    ReplaceTemplate("Controls/ConsoleFlexibleSpace",
                    R"({"id": 1, "name": "ConsoleFlexibleSpace",
                        "components": [{"id": 2, "type": "Engine.UI.RectTransform"}]})");
    ReplaceTemplate("Pages/EmptyPage",
                    R"({"id": 1, "name": "EmptyPage",
                        "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
                                       {"id": 3, "type": "Engine.UI.CanvasGroup"}]})");

    struct Case {
        std::function<void()> build;
        std::string message;
    };

    // A missing component is named by its full type name, without a path because it belongs to the
    // root. A missing child is called an "object" and named by its path; for the page this comes
    // after the lookups of its transform and canvas group have succeeded.
    const Case cases[] = {
        {[] { ConsoleButton button; },
         "The console's template 'ConsoleButton' has no Engine.UI.Button."},
        {[] { ConsoleWindow window; },
         "The console's template 'ConsoleWindow' has no object at 'Content'."},
        {[] { ConsoleFlexibleSpace space; },
         "The console's template 'ConsoleFlexibleSpace' has no Engine.UI.LayoutElement."},
        {[] { ConsolePage page(false); },
         "The console's template 'EmptyPage' has no object at 'Content'."},
    };
    for (const Case& each : cases) {
        try {
            // The constructor runs only here, inside the try, because the case holds it as a
            // function. A control that builds after all is reported as a failure, and the loop
            // goes on to the next case.
            each.build();
            ADD_FAILURE() << "built: " << each.message;
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_EQ(std::string(error.what()), each.message);
        }
    }
    // The failed copies are gone at the end of the frame; the other templates are untouched.
    ConsolePage page(true);
    // A scrollable page comes from a template of its own, which was not replaced, so it still
    // builds and finds its content root.
    EXPECT_EQ(page.ContentRoot()->SceneObject()->Name(), "Content");
    StepFrame();
    // Copies are made at the roots of the active scene, so one that a failed constructor had left
    // behind would show up in this list under its template's name.
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        for (const char* failed :
             {"ConsoleButton", "ConsoleWindow", "ConsoleFlexibleSpace", "EmptyPage"}) {
            EXPECT_NE(root->Name(), failed);
        }
    }
}

}  // namespace ConsolePrefabsTesting
}  // namespace Halden::DevConsole
