/*
 * Drives both screens through scenes built in code, a real screen manager and frames stepped by
 * hand, so the timings below are exact sums of frame lengths. The fixture registers a builder for
 * each scene; a builder creates the screen with its views and keeps the buttons in fixture fields.
 * The tests then open a dialog, press those buttons and step past the animations. Answers arrive
 * through the callback given to Show and land in the fixture's result, where an empty value means
 * that nothing has answered yet.
 */
#include "hero_screens/raid_hub/hero_raid_screens.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// The start dialog and the info screen built as their scenes hold them; the recommended level
// is 20 (the arena settings' default).
class HeroRaidScreensTest : public Testing::BuildingsTest {
protected:
    HeroRaidScreensTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The builders capture the fixture and write into its fields, so the button references
        // belong to the screen built last.
        Engine::SceneManager::AddSceneToApplication(
            "HeroRaidStartScreen", [this](Engine::Scene scene) { BuildStart(scene); });
        Engine::SceneManager::AddSceneToApplication(
            "HeroRaidInfoScreen", [this](Engine::Scene scene) { BuildInfo(scene); });
    }

    // Gives no element groups and no localized level text, so the eight staggered groups are null
    // and OnLoaded passes over them. The body, shade and close button group are real, so the
    // pop-in and the full exit still run.
    void BuildStart(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("HeroRaidStartScreen", scene);
        Engine::Transform& under = root->Transform();
        auto screen = root->AddComponent<HeroRaidStartScreen>();
        body = Element("Body", under)->AddComponent<Engine::UI::CanvasGroup>();
        startButton = Element("StartButton", under)->AddComponent<Loomwork::UI::LoomButton>();
        infoButton = Element("InfoButton", under)->AddComponent<Loomwork::UI::LoomButton>();
        closeButton = Element("CloseButton", under)->AddComponent<Loomwork::UI::LoomButton>();
        touchBlocker = Element("TouchBlocker", under)->AddComponent<Loomwork::UI::LoomButton>();
        HeroRaidStartScreen::Views views;
        views.canvasGroup = body;
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.levelNumber = Element("Level", under)->AddComponent<Engine::UI::UIText>();
        views.recomendationLevel =
            Element("Recommended", under)->AddComponent<Engine::UI::UIText>();
        views.startButton = startButton;
        views.infoButton = infoButton;
        views.closeButton = closeButton;
        views.touchBlocker = touchBlocker;
        views.closeButtonCanvas =
            Element("CloseGroup", under)->AddComponent<Engine::UI::CanvasGroup>();
        screen->SetViews(std::move(views));
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        // Switched on last, once the views and parts are in place for the screen to use.
        root->SetActive(true);
    }

    // Leaves out the recommended level and the tap hint, so loading takes the branches for missing
    // texts. The shade is present, and its 0.2 s fade counts towards the tap wait.
    void BuildInfo(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("HeroRaidInfoScreen", scene);
        Engine::Transform& under = root->Transform();
        auto screen = root->AddComponent<HeroRaidInfoScreen>();
        tapAnywhere = Element("TapAnywhere", under)->AddComponent<Loomwork::UI::LoomButton>();
        HeroRaidInfoScreen::Views views;
        views.rootContent = Element("Content", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.touchBlocker = tapAnywhere;
        screen->SetViews(std::move(views));
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        root->SetActive(true);
    }

    // Opens the dialog and steps 5 * 0.2 = 1 s, well past the 0.2 s pop-in, so the body takes
    // input on return. The reference is null if the dialog has closed by then.
    Engine::Ref<HeroRaidStartScreen> OpenStart(std::optional<HeroRaidStartScreen::Input> input) {
        // Clears the answer of an earlier opening, so a value found later comes from this one.
        result.reset();
        HeroRaidStartScreen::Show(std::move(input),
                                  [this](const HeroRaidStartScreen::Result& r) { result = r; });
        StepFrames(5, 0.2f);
        return UIScreenLayout::FindScreen<HeroRaidStartScreen>();
    }

    // As the player's tap (without the click's sound): only a running, interactable button
    // takes it.
    static void Tap(const Button& button) {
        // The qualified name calls the engine button's handler directly, whatever LoomButton does
        // on a click.
        button->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
    }

    Engine::Ref<Engine::UI::CanvasGroup> body;
    Button startButton, infoButton, closeButton, touchBlocker, tapAnywhere;
    // Empty until the dialog answers; an answer of not entered is a value too, so the tests check
    // has_value first.
    std::optional<HeroRaidStartScreen::Result> result;
};

// The dialog writes the level it was given and the recommended level; Start answers entered,
// the close button, the touch blocker and the back button not entered, each with hint None and
// once only.
TEST_F(HeroRaidScreensTest, TheStartDialogShowsItsLevelsAndAnswersOnce) {
    struct Case {
        const char* name;
        // A function and not a button reference, because the buttons do not exist until the dialog
        // is opened inside the loop.
        std::function<void()> press;
        bool entered;
    };

    // The lambdas read the fixture's fields when called, so each press reaches the button of the
    // dialog just built.
    const Case cases[] = {
        {"start", [this] { startButton->OnClick.Raise(); }, true},
        {"close button", [this] { closeButton->OnClick.Raise(); }, false},
        {"touch blocker", [this] { touchBlocker->OnClick.Raise(); }, false},
        {"back button",
         [] {
             Loomwork::BackButtonPressedEventArgs args;
             UIScreenLayout::FindScreen<HeroRaidStartScreen>()->OnBackButtonPressed(args);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one fixture, so each has to leave no dialog behind before the next
        // opens; the last check in the loop makes sure of that.
        const auto screen = OpenStart(HeroRaidStartScreen::Input{.Level = 4});
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->LevelNumberText(), "4");
        EXPECT_EQ(screen->RecommendedLevelText(), "20");
        c.press();
        // Comes while the exit is still playing. In the three not-entered cases a second answer
        // getting through would turn IsEntered to true and fail the check below.
        startButton->OnClick.Raise();
        // One second outlasts the exit, which takes 0.2 s for the shade and 0.2 s for the body's
        // scale.
        StepFrames(5, 0.2f);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->IsEntered, c.entered);
        EXPECT_EQ(result->HintResult, ResourceHintResult::None);
        EXPECT_FALSE(UIScreenLayout::FindScreen<HeroRaidStartScreen>());
    }
}

// Without an input the dialog closes at once as not entered.
TEST_F(HeroRaidScreensTest, TheStartDialogWithoutInputClosesNotEntered) {
    // The dialog is already gone when OpenStart looks for it, so the reference is null while the
    // answer has still arrived.
    EXPECT_FALSE(OpenStart(std::nullopt));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->IsEntered);
}

// While the dialog pops in the back button is held and nothing closes.
TEST_F(HeroRaidScreensTest, TheBackButtonIsSuppressedWhileTheDialogPopsIn) {
    // Shown directly, since OpenStart would step past the pop-in this test needs to catch.
    HeroRaidStartScreen::Show(HeroRaidStartScreen::Input{.Level = 1},
                              [this](const HeroRaidStartScreen::Result& r) { result = r; });
    // 0.01 s is enough for the dialog to exist but far short of the 0.2 s pop-in.
    StepFrames(1, 0.01f);
    const auto screen = UIScreenLayout::FindScreen<HeroRaidStartScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs args;
    screen->OnBackButtonPressed(args);
    EXPECT_EQ(args.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    // Another second lets the pop-in finish; the empty result shows that the suppressed press was
    // dropped and not kept for later.
    StepFrames(5, 0.2f);
    EXPECT_FALSE(result.has_value());
}

// Info opens the info screen above the dialog, which stays open. A tap within the info screen's
// first 1.2 s does nothing; a later one closes it, and the dialog is still there.
TEST_F(HeroRaidScreensTest, InfoOpensAboveTheDialogAndIgnoresEarlyTaps) {
    ASSERT_TRUE(OpenStart(HeroRaidStartScreen::Input{.Level = 2}));
    infoButton->OnClick.Raise();
    // Brings the clock to about 0.2 s, when the shade has just come in and the one-second wait is
    // beginning.
    StepFrames(2, 0.1f);
    const auto info = UIScreenLayout::FindScreen<HeroRaidInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(UIScreenLayout::FindScreen<HeroRaidStartScreen>());
    // Tap is used instead of OnClick.Raise because raising the event would skip the button's
    // enabled check, which is what holds early taps back.
    Tap(tapAnywhere);
    // Now at about 0.2 + 0.8 = 1 s, still short of 1.2 s. Had the early tap counted, its exit
    // would be over and the screen no longer active.
    StepFrames(4, 0.2f);
    EXPECT_EQ(info->State(), Loomwork::UI::ScreenState::Active);
    // Another 0.4 s brings the clock to about 1.4 s, past the point where the blocker is turned
    // on.
    StepFrames(2, 0.2f);
    Tap(tapAnywhere);
    StepFrames(5, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HeroRaidInfoScreen>());
    EXPECT_TRUE(UIScreenLayout::FindScreen<HeroRaidStartScreen>());
    // Opening and closing the info screen gives no answer on behalf of the dialog beneath it.
    EXPECT_FALSE(result.has_value());
}

}  // namespace
}  // namespace Game
