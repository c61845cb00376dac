#include "devconsole/console_prefabs.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {
namespace ConsolePrefabsTesting {

class ConsolePrefabsTest : public Testing::ConsoleTest {
protected:
    // Puts `objects` in place of the built-in template `name`.
    static void ReplaceTemplate(const std::string& name, const std::string& objects) {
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
            each.build();
            ADD_FAILURE() << "built: " << each.message;
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_EQ(std::string(error.what()), each.message);
        }
    }
    // The failed copies are gone at the end of the frame; the other templates are untouched.
    ConsolePage page(true);
    EXPECT_EQ(page.ContentRoot()->SceneObject()->Name(), "Content");
    StepFrame();
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        for (const char* failed :
             {"ConsoleButton", "ConsoleWindow", "ConsoleFlexibleSpace", "EmptyPage"}) {
            EXPECT_NE(root->Name(), failed);
        }
    }
}

}  // namespace ConsolePrefabsTesting
}  // namespace Halden::DevConsole
