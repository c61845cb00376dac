/*
 * Opens the confirmation screen in a scene built by hand, presses its buttons by raising their
 * events, and checks the answer that reaches the result callback. The fixture registers the scene
 * builder, Ask opens the screen and steps time past the opening motion, and each test then presses
 * and steps again so that the closing motion can deliver the answer. The views and the answer live
 * in the fixture, so every Ask starts by clearing the old answer.
 */
#include "hero_screens/confirm_exchange_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/process_resets.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class ConfirmExchangeScreenTest : public Testing::BuildingsTest {
protected:
    ConfirmExchangeScreenTest() { StartScreen(); }

    // Also called in the middle of a test, after a process reset, to repeat the set-up the
    // constructor made.
    void StartScreen() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("ConfirmExchangeScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("ConfirmExchangeScreen", scene);
        Engine::Transform& under = root->Transform();
        // The references of an earlier build are dropped, so the tests press the buttons of the
        // latest scene.
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.confirmButton = Element("Confirm", under)->AddComponent<Engine::UI::Button>();
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        views.dontShowConfirmPopupToggle =
            Element("DontShowAgain", under)->AddComponent<Engine::UI::Toggle>();
        views.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
        auto screen = root->AddComponent<ConfirmExchangeScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activation comes last: Awake subscribes only to the views it finds set, so a screen
        // woken before SetViews would not hear its buttons.
        root->SetActive(true);
    }

    // Opens the question and lets it pop in; the answer lands in `answer`.
    Engine::Ref<ConfirmExchangeScreen> Ask() {
        answer.reset();
        ConfirmExchangeScreen::Show(
            ConfirmExchangeScreen::Input{},
            [this](const ConfirmExchangeScreen::Result& result) { answer = result.Confirm; });
        // Four steps of 0.2 make 0.8, well past OpenSeconds (0.3); the same stepping after a press
        // outlasts CloseSeconds (0.2).
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ConfirmExchangeScreen>();
    }

    ConfirmExchangeScreen::Views views;
    std::optional<bool> answer;
};

// Confirm answers true, the close button and the touch blocker false; a second press in the same
// frame changes nothing.
TEST_F(ConfirmExchangeScreenTest, EachButtonAnswersOnce) {
    struct Case {
        const char* name;
        // A pointer to member rather than a Ref, because the button is looked up in `views` only
        // after Ask has filled it.
        Engine::Ref<Engine::UI::Button> ConfirmExchangeScreen::Views::*button;
        bool confirm;
    };

    const Case cases[] = {
        {"confirm", &ConfirmExchangeScreen::Views::confirmButton, true},
        {"close", &ConfirmExchangeScreen::Views::closeButton, false},
        {"blocker", &ConfirmExchangeScreen::Views::touchBlocker, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Ask());
        (views.*c.button)->OnClick.Raise();
        // Whichever button came first, one of these two carries the opposite answer: after
        // "close", the confirm press would turn false into true if it got through.
        views.confirmButton->OnClick.Raise();
        views.closeButton->OnClick.Raise();
        StepFrames(4, 0.2f);
        // An empty optional equals neither true nor false, so a missing answer fails the two false
        // cases as well.
        EXPECT_EQ(answer, c.confirm);
        EXPECT_FALSE(UIScreenLayout::FindScreen<ConfirmExchangeScreen>());
    }
}

// The toggle switches the question off at once, even when the player then cancels; the next
// question answers true without showing; a new run asks again.
TEST_F(ConfirmExchangeScreenTest, TheToggleSwitchesFurtherQuestionsOffForTheRun) {
    ASSERT_TRUE(Ask());
    views.dontShowConfirmPopupToggle->SetIsOn(true);
    EXPECT_TRUE(ConfirmExchangeScreen::DontShowConfirmPopup());
    views.closeButton->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, false);

    int loads = 0;
    auto loaded = UIScreenLayout::ScreenLoaded().Subscribe([&loads](Runtime::TypeKey) { ++loads; });
    Ask();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ConfirmExchangeScreen>());

    // Runs the registered process resets, among them the one that puts the switch back to false.
    Runtime::ResetProcessState();
    EXPECT_FALSE(ConfirmExchangeScreen::DontShowConfirmPopup());
    StartScreen();
    ASSERT_TRUE(Ask());
    // No answer yet means the question is waiting for the player instead of having closed itself
    // with true.
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(views.dontShowConfirmPopupToggle->IsOn());
}

}  // namespace
}  // namespace Game
