/*
 * Drives the raid exit dialog from a scene built in code, with no shipped scene involved. The
 * constructor registers a scene whose callback, Build, assembles the dialog and keeps its two
 * buttons in the fixture. Open shows the dialog and steps time, Tap and PressBack stand in for the
 * player, and the answer lands in result for the test to read.
 */
#include "hero_screens/raid_hub/raid_exit_warning_screen.h"

#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Button = Engine::Ref<Loomwork::UI::LoomButton>;

// The buttons sit in the dialog's body, as in its scene.
class RaidExitWarningScreenTest : public Testing::BuildingsTest {
protected:
    // Component types and the screen manager are set up before any Show, which needs both to load
    // the scene.
    RaidExitWarningScreenTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("RaidExitWarningScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("RaidExitWarningScreen", scene);
        auto screen = root->AddComponent<RaidExitWarningScreen>();
        const auto body = Element("Body", root->Transform());
        RaidExitWarningScreen::Views views;
        // The shade is a sibling of the body, so the body's canvas group, the one Window()
        // returns, does not cover it. The touch blocker stays empty.
        views.shade = Element("Shade", root->Transform())->AddComponent<Engine::UI::Image>();
        views.canvasGroup = body->AddComponent<Engine::UI::CanvasGroup>();
        exitButton = Element("Exit", body->Transform())->AddComponent<Loomwork::UI::LoomButton>();
        stayButton = Element("Stay", body->Transform())->AddComponent<Loomwork::UI::LoomButton>();
        views.exitButton = exitButton;
        views.stayButton = stayButton;
        screen->SetViews(std::move(views));
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        // Activated last, once the views and parts are in place.
        root->SetActive(true);
    }

    // As the player's tap (without the click's sound).
    static void Tap(const Button& button) {
        // The qualified name calls the base Button's handler even where LoomButton overrides it.
        button->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
    }

    // Calls the screen's handler directly, so the dialog must be open.
    static Loomwork::BackButtonPressedEventResult PressBack() {
        Loomwork::BackButtonPressedEventArgs args;
        UIScreenLayout::FindScreen<RaidExitWarningScreen>()->OnBackButtonPressed(args);
        return args.Result();
    }

    void Open(int frames) {
        // Forgets the previous pass's answer, which could otherwise pass for this one's.
        result.reset();
        RaidExitWarningScreen::Show(
            [this](const RaidExitWarningScreen::Result& answer) { result = answer; });
        StepFrames(frames, 0.05f);
    }

    Button exitButton, stayButton;
    std::optional<RaidExitWarningScreen::Result> result;
};

// Each button answers once, after the dialog has popped in; a tap while it pops in and the back
// button at any time do nothing.
TEST_F(RaidExitWarningScreenTest, OnlyTheButtonsAnswerOnceTheDialogStands) {
    for (const bool exit : {false, true}) {
        SCOPED_TRACE(exit ? "exit" : "stay");
        // A reference, not a copy: Build assigns the buttons during Open, and the reference then
        // sees the new ones.
        const Button& button = exit ? exitButton : stayButton;
        // Two frames of 0.05 s stop 0.1 s in, while the dialog is still popping in.
        Open(2);
        Tap(button);
        EXPECT_EQ(PressBack(), Loomwork::BackButtonPressedEventResult::Suppress);
        // Another 0.5 s lets the pop-in finish; the early tap must have been dropped, not held
        // back until now.
        StepFrames(10, 0.05f);
        EXPECT_FALSE(result.has_value());
        EXPECT_EQ(PressBack(), Loomwork::BackButtonPressedEventResult::Suppress);
        Tap(button);
        // The other button is tapped right after. Had it answered too, it would have overwritten
        // result with the opposite value and failed the IsExited check.
        Tap(exit ? stayButton : exitButton);
        StepFrames(10, 0.05f);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->IsExited, exit);
        EXPECT_FALSE(UIScreenLayout::FindScreen<RaidExitWarningScreen>());
    }
}

}  // namespace
}  // namespace Game
