/*
 * Tests the toolbar toggle button in a test scene, on buttons made by
 * ConsoleUtils::CreateToolbarToggleButton. One test follows value, colour and event through calls
 * from code and a click. The others check when texts and icon are shown, and where the dashboard
 * puts the button.
 */
#include "devconsole/toolbar_toggle_button.h"

#include <gtest/gtest.h>

#include "devconsole/console_utils.h"
#include "devconsole/console_view.h"
#include "devconsole/dev_console_config.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"

namespace Halden::DevConsole {
namespace {

class ToolbarToggleButtonTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ToolbarToggleButtonTest, OnlyAClickRaisesAndItAlwaysFlips) {
    auto button = ConsoleUtils::CreateToolbarToggleButton("FPS", {});
    int raised = 0;
    button->ValueChanged.Add([&raised](ToolbarToggleButton& changed) {
        ++raised;
        // The handler already sees the flipped value. The one click in this test goes from off to
        // on, so true is expected.
        EXPECT_TRUE(changed.Value());
    });
    const Engine::Color off = button->BackgroundColor();
    // The second call finds the value unchanged and returns early; neither call may raise the
    // event.
    button->SetValue(true).SetValue(true);
    EXPECT_TRUE(button->Value());
    EXPECT_EQ(raised, 0);
    EXPECT_NE(button->BackgroundColor(), off);
    button->SetValue(false);
    // `off` was read before any change, when the background was still the template's own, so that
    // colour must equal the template's `colorOff`.
    EXPECT_EQ(button->BackgroundColor(), off);
    button->Press();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(button->Value());
}

TEST_F(ToolbarToggleButtonTest, TextsAndTheIconShowOnlyWhenSet) {
    auto button = ConsoleUtils::CreateToolbarToggleButton("Log", {});
    EXPECT_TRUE(button->TopTextVisible());
    EXPECT_FALSE(button->BottomTextVisible());
    EXPECT_FALSE(button->IconVisible());
    button->SetBottomText("3").SetIcon(Engine::Sprite::Create("Info", Engine::Rect{0, 0, 8, 8}));
    EXPECT_TRUE(button->BottomTextVisible());
    EXPECT_TRUE(button->IconVisible());
    // An empty text and an unset icon hide their nodes again after they were shown.
    button->SetTopText("").SetIcon({});
    EXPECT_FALSE(button->TopTextVisible());
    EXPECT_FALSE(button->IconVisible());
}

TEST_F(ToolbarToggleButtonTest, TheToolbarHoldsItsButtons) {
    const Engine::Ref<ConsoleView> view = ConsoleView::Create();
    auto button = ConsoleUtils::CreateToolbarToggleButton("Button", {});
    view->Dashboard().AddToolbarWidget(button);
    // Compares addresses: the parent must be the toolbar's own transform, not one equal to it.
    EXPECT_EQ(button->RectTransform()->Transform().Parent(),
              &view->Dashboard().Toolbar()->Transform());
}

}  // namespace
}  // namespace Halden::DevConsole
