/*
 * Runs the fail screen through the real screen manager and checks which result comes out and how
 * many interstitials were asked for. The fixture registers a scene that Build assembles in code;
 * Open shows it and steps past the entrance, and the tests then raise button events by hand.
 * Closing is animated, so a test must step frames before it reads the output. The last test swaps
 * the built scene for the shipped scene files and also covers the raid's exit question.
 */
#include "hero_screens/raid_hub/fail_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/raid_exit_warning_screen.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Code = FailScreen::ResultCode;

// Keeps the two buttons Build creates, so tests can raise their events, and the last result the
// screen reported; an empty output means it hasn't closed yet.
class FailScreenTest : public Testing::BuildingsTest {
protected:
    FailScreenTest() {
        Start("{}");
        // Tweens and component types have to be in place before a scene is opened, because the
        // screen animates as soon as it loads.
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // Only registers the builder; Build runs when the scene is loaded by Show, so each Open
        // gets fresh objects.
        Engine::SceneManager::AddSceneToApplication("FailScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("FailScreen", scene);
        Engine::Transform& under = root->Transform();
        auto screen = root->AddComponent<FailScreen>();
        FailScreen::Views views;
        // The root's own CanvasGroup comes from NewScreenRoot, so it is fetched and not added.
        views.rootGroup = root->GetComponent<Engine::UI::CanvasGroup>();
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.textHolder = Element("Text", under)->GetComponent<Engine::UI::RectTransform>();
        restart = Element("Restart", under)->AddComponent<Loomwork::UI::LoomButton>();
        views.restartButton = restart;
        const auto skipObject = Element("Skip", under);
        skipObject->AddComponent<Loomwork::UI::LoomButton>();
        skip = skipObject->AddComponent<Loomwork::UI::RewardedVideoButtonModule>();
        views.skipButton = skip;
        // Views and parts are handed over before the root is activated, so the screen never runs
        // without them.
        screen->SetViews(std::move(views));
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        root->SetActive(true);
    }

    void Open(std::optional<FailScreen::Input> input) {
        // Clears the result of an earlier Open, so a stale value can't satisfy a later check.
        output.reset();
        FailScreen::Show(std::move(input),
                         [this](const FailScreen::Output& result) { output = result.Code; });
        // Five steps of 0.2 make one second, longer than the 0.7 seconds the entrance takes with
        // all its elements.
        StepFrames(5, 0.2f);
    }

    // Stands in for the ad: raises the module's event with the outcome, without playing a video.
    void Watched(bool watched) { skip->AdImpressionComplete.Raise(*skip, watched); }

    // Counts the trace entries that name this placement exactly, so other ads or calls in the
    // trace don't disturb the number.
    int Interstitials() const {
        return static_cast<int>(
            std::count(trace->begin(), trace->end(), "interstitial ad_interstitial_result"));
    }

    Engine::Ref<Loomwork::UI::LoomButton> restart;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> skip;
    std::optional<Code> output;
};

// Without an input: Restart only, and the interstitial before the close.
TEST_F(FailScreenTest, WithoutInputRestartClosesAfterTheInterstitial) {
    Open(std::nullopt);
    ASSERT_TRUE(UIScreenLayout::FindScreen<FailScreen>());
    EXPECT_FALSE(skip->SceneObject()->ActiveSelf());
    // Held interstitials wait in a queue until the test runs them, which makes the time while the
    // ad plays observable.
    buildings->holdInterstitials = true;
    restart->OnClick.Raise();
    // A whole second passes with the ad still held. The close alone would need 0.6 seconds without
    // the skip button, so an empty output proves that it waits for the ad.
    StepFrames(5, 0.2f);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(output.has_value());  // the ad plays
    // Running the held callback ends the ad; the 1.2 seconds after it cover the closing animation.
    buildings->pendingInterstitials.front()();
    StepFrames(6, 0.2f);
    EXPECT_EQ(output, Code::Restart);
}

// Told not to, Restart closes straight away.
TEST_F(FailScreenTest, WithoutTheInterstitialRestartClosesAtOnce) {
    Open(FailScreen::Input{.ShowSkipButton = false, .ShowInterstitial = false});
    restart->OnClick.Raise();
    StepFrames(6, 0.2f);
    EXPECT_EQ(output, Code::Restart);
    EXPECT_EQ(Interstitials(), 0);
}

// A video not watched keeps the screen; a watched one leaves with Skip after the interstitial,
// and what comes after it (a Restart, another video) leaves no second time.
TEST_F(FailScreenTest, AWatchedSkipLeavesOnceAfterTheInterstitial) {
    Open(FailScreen::Input{.ShowSkipButton = true});
    EXPECT_TRUE(skip->SceneObject()->ActiveSelf());
    // An unwatched video must not set the leaving flag, or the watched one below would be ignored.
    Watched(false);
    StepFrames(3, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<FailScreen>());
    buildings->holdInterstitials = true;
    Watched(true);
    // Both later events arrive while the ad is held and the screen is still open, so it is the
    // leaving flag that turns them away. Had Restart got through, the output or the interstitial
    // count would differ.
    restart->OnClick.Raise();
    Watched(true);
    EXPECT_EQ(Interstitials(), 1);
    buildings->pendingInterstitials.front()();
    StepFrames(6, 0.2f);
    EXPECT_EQ(output, Code::Skip);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<FailScreen>());
}

// The shipped scenes of the raid's result and exit questions open and answer their buttons.
TEST_F(FailScreenTest, TheShippedScenesAnswerTheirButtons) {
    // The scene files create their components by type, so the widget types they use are registered
    // first.
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    for (const std::string scene : {"FailScreen", "RaidExitWarningScreen"}) {
        // The loader runs later, when the scene is opened, so it copies the name; the loop
        // variable is gone by then.
        Engine::SceneManager::AddSceneToApplication(scene, [scene](Engine::Scene loaded) {
            for (const auto& root :
                 Engine::SceneFile::Read(
                     (SourceTree::Assets() / ("scenes/" + scene + ".json")).string())
                     ->Instantiate(loaded, nullptr)) {
                for (const auto& screen :
                     root->GetComponentsInChildren<Loomwork::UI::UIScreenBase>(true)) {
                    // Each screen found in the file gets the same quiet parts as the built scene.
                    screen->SetParts(Loomwork::UI::QuietScreenParts());
                }
            }
        });
    }
    // Finds a button by object name across the open screens and reports whether it was there. It
    // returns right after the raise, because a press may close a screen and change the lists being
    // walked.
    auto press = [](const char* name) {
        for (const auto& screen : UIScreenLayout::Screens()) {
            for (const auto& root : screen->Scene().GetRootSceneObjects()) {
                for (const auto& button :
                     root->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
                    if (button->SceneObject()->Name() == name) {
                        button->OnClick.Raise();
                        return true;
                    }
                }
            }
        }
        return false;
    };
    Open(FailScreen::Input{.ShowSkipButton = true, .ShowInterstitial = false});
    // The scene from Build names its button "Restart", so finding "RestartButton" also shows that
    // the shipped scene was loaded.
    ASSERT_TRUE(press("RestartButton"));
    StepFrames(6, 0.2f);
    EXPECT_EQ(output, Code::Restart);

    // Empty until the question is answered, so a screen that never closes fails the check just as
    // a wrong answer does.
    std::optional<bool> exited;
    RaidExitWarningScreen::Show(
        [&exited](const RaidExitWarningScreen::Result& result) { exited = result.IsExited; });
    StepFrames(8, 0.1f);
    ASSERT_TRUE(press("ExitButton"));
    StepFrames(6, 0.1f);
    EXPECT_EQ(exited, true);
}

}  // namespace
}  // namespace Game
