/*
 * Drives FullscreenLoader with a game session, an optional game HUD and a camera service that only
 * writes to a log. Open starts a screen and logs its callbacks, while Run steps frames and notes
 * whether the splash or the shadow was ever up. The tests then compare the order of the log and
 * the state of the canvases for a plain opening, one with a splash, a failed load and a missing
 * HUD.
 */
#include "hud/game/fullscreen_loader.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/screens/ui_shadow.h"

namespace Game {
namespace {

using ViewStyle = SplashTransition::ViewStyle;

struct HeroParameters {
    std::string hero;
};

// Makes Close public so that a test can close the screen with a result of its choice.
class HeroTestScreen : public Loomwork::UI::UIScreen<HeroTestScreen, HeroParameters, int> {
public:
    using UIScreen::Close;
};
RUNTIME_TYPE_NAME(HeroTestScreen, "Game.HeroTestScreen")

// A screen whose scene the game does not hold.
class MissingTestScreen : public Loomwork::UI::UIScreen<MissingTestScreen, HeroParameters, int> {};
RUNTIME_TYPE_NAME(MissingTestScreen, "Game.MissingTestScreen")

class CameraSwitch final : public SessionLevelServices {
public:
    explicit CameraSwitch(std::vector<std::string>& log) : _log(log) {}

    void SetGameplayCameraRendering(bool enabled) override {
        _log.emplace_back(enabled ? "world on" : "world off");
    }

private:
    // Refers to the fixture's log, which must outlive every call to this service.
    std::vector<std::string>& _log;
};

// The screens' host, a running island session, the screen's scene and, when asked, the game HUD
// with its splash and the framework's transit shadow. The log records the world's rendering, the
// shown callbacks with what the splash was doing then, and the results.
// The test's folders reset the process as they are made, so they come before the screens' host.
struct TestFolders {
    Engine::ScopedTestFolders _folders;
};

// C++ constructs base classes in the order they are listed, so TestFolders comes first. As a plain
// member of the fixture, the folders would be made only after ScreensTest.
class FullscreenLoaderTest : protected TestFolders, public Loomwork::UI::Testing::ScreensTest {
protected:
    FullscreenLoaderTest() {
        Testing::InstallSessionRun(_folders, _settings);
        // Installed before the session is created, so that the session finds this service from the
        // start.
        SessionLevelServices::SetCurrent(std::make_shared<CameraSwitch>(_log));
        _session = GameSession::Create();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<HeroTestScreen>("HeroTestScreen");
        // Drops anything the setup has logged; the tests compare the whole log from the opening
        // on.
        _log.clear();
    }

    // Takes the camera service away before the members are destroyed, as it holds a reference to
    // _log.
    ~FullscreenLoaderTest() override { SessionLevelServices::SetCurrent(nullptr); }

    void AddGameHud() {
        auto object = Engine::SceneObject::Create("HUD");
        // Stays inactive until the shadow, the canvas and the splash are all set, and is switched
        // on at the end.
        object->SetActive(false);
        auto hud = object->AddComponent<GameHudManager>();
        auto shadowObject = Engine::SceneObject::Create("Shadow", object->Transform());
        auto shadow = shadowObject->AddComponent<Loomwork::UI::UIShadow>();
        _shadow = shadowObject->AddComponent<Engine::UI::Image>();
        // Starts disabled, so that shadowSeen records only a shadow that was turned on during the
        // opening.
        _shadow->SetEnabled(false);
        shadow->SetShadow(_shadow);
        shadow->SetCanvasGroup(shadowObject->AddComponent<Engine::UI::CanvasGroup>());
        _hudCanvas = object->AddComponent<Engine::UI::Canvas>();
        hud->SetParts({.canvas = _hudCanvas,
                       .canvasScaler = object->AddComponent<Engine::UI::CanvasScaler>(),
                       .canvasTransform = {},
                       .rootTransform = {},
                       .overlayRootTransform = {},
                       .currencyDefinitions = {},
                       .currencyControls = {},
                       .shadow = shadow});
        auto splash = Engine::SceneObject::Create("Splash", object->Transform());
        _splash = splash->AddComponent<SplashTransition>();
        _splash->SetRootCanvasGroup(splash->AddComponent<Engine::UI::CanvasGroup>());
        hud->SetGameParts({.mailButton = {},
                           .menuPopupButton = {},
                           .settingButton = {},
                           .pauseButton = {},
                           .gameGroup = {},
                           .loadingSplash = _splash,
                           .timerIconsRoot = {},
                           .announcer = {}});
        object->SetActive(true);
    }

    // Both callbacks add ", splash up" when the splash is visible as they run. An expected entry
    // without that ending therefore also checks that the splash had gone by then. Without
    // AddGameHud, _splash is empty and the ending never appears.
    template <class TScreen>
    void Open(ViewStyle style) {
        FullscreenLoader::ShowScreen<TScreen, HeroParameters, int>(
            style, {"Rika"},
            [this](const int& result) {
                _log.push_back("result " + std::to_string(result)
                               + (_splash && _splash->Visible() ? ", splash up" : ""));
            },
            [this] {
                _log.push_back(std::string("shown")
                               + (_splash && _splash->Visible() ? ", splash up" : ""));
            });
    }

    // Steps frames until the screen is open, watching the splash and the shadow meanwhile.
    Engine::Ref<HeroTestScreen> Run() {
        // Runs all 60 frames of 1/30 second, two seconds in total, even when the screen opens
        // sooner, which leaves the splash time to go. The result is empty if no such screen is
        // open at the end.
        for (int frame = 0; frame < 60; ++frame) {
            StepFrame(1.0f / 30);
            // Once true, both flags stay true, so a splash or shadow that was up in just one frame
            // still counts.
            splashSeen = splashSeen || (_splash && _splash->Visible());
            shadowSeen = shadowSeen || (_shadow && _shadow->Enabled());
        }
        return Loomwork::UI::UIScreenLayout::FindScreen<HeroTestScreen>();
    }

    bool SessionCanvasOn() const {
        return _session->SceneObject()->GetComponent<Engine::UI::Canvas>()->Enabled();
    }

    Testing::TestGameSettings _settings;
    Engine::Ref<GameSession> _session;
    Engine::Ref<SplashTransition> _splash;
    Engine::Ref<Engine::UI::Image> _shadow;
    Engine::Ref<Engine::UI::Canvas> _hudCanvas;
    std::vector<std::string> _log;
    bool splashSeen = false;
    bool shadowSeen = false;
};

TEST_F(FullscreenLoaderTest,
       WithoutAStyleTheScreenOpensBehindTheShadowAndStopsTheWorldUntilItCloses) {
    AddGameHud();
    Open<HeroTestScreen>(ViewStyle::None);
    const auto screen = Run();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shadowSeen);
    EXPECT_FALSE(splashSeen);
    // "world off" comes first because ShowScreen stops the world's rendering before it calls the
    // shown callback.
    EXPECT_THAT(_log, ::testing::ElementsAre("world off", "shown"));
    EXPECT_FALSE(SessionCanvasOn());
    EXPECT_FALSE(_hudCanvas->Enabled());
    // ScreenClosing is raised within this call and resumes the rendering, so the canvases are on
    // again before another frame is stepped.
    screen->Close(7);
    // On the closing event, before the screen is gone.
    EXPECT_TRUE(SessionCanvasOn());
    EXPECT_TRUE(_hudCanvas->Enabled());
    Run();
    // The second Run lets the closing finish. The rendering was resumed on the closing event, so
    // "world on" stands before the result.
    EXPECT_THAT(_log, ::testing::ElementsAre("world off", "shown", "world on", "result 7"));
}

TEST_F(FullscreenLoaderTest,
       AStyleCoversTheLoadWithTheSplashWhichIsAskedToHideBeforeTheShownCallback) {
    AddGameHud();
    Open<HeroTestScreen>(ViewStyle::Raid);
    // No frame has been stepped yet: the splash goes up within the call to ShowScreen.
    EXPECT_TRUE(_splash->Visible());
    EXPECT_EQ(_splash->Style(), ViewStyle::Raid);
    const auto screen = Run();
    ASSERT_TRUE(screen);
    // With a style the screen is opened with showDefaultTransition false, so the shadow stays off
    // even though a framework HUD could draw it.
    EXPECT_FALSE(shadowSeen);
    EXPECT_FALSE(_splash->Visible());
    // The plain "shown" means that the splash was no longer visible when the callback ran.
    EXPECT_THAT(_log, ::testing::ElementsAre("world off", "shown"));
}

TEST_F(FullscreenLoaderTest, AScreenThatFailsToOpenHidesTheSplashAndHandsBackTheDefaultResult) {
    AddGameHud();
    Runtime::ConsoleCapture console;  // the failed load is reported
    Open<MissingTestScreen>(ViewStyle::Raid);
    Run();
    EXPECT_TRUE(splashSeen);
    EXPECT_FALSE(_splash->Visible());
    // Zero is the default int. The missing ", splash up" shows that the splash was hidden before
    // the result was handed on, and neither "world off" nor "shown" appears because both depend on
    // the screen being shown.
    EXPECT_THAT(_log, ::testing::ElementsAre("result 0"));
    EXPECT_TRUE(SessionCanvasOn());
}

TEST_F(FullscreenLoaderTest, WithoutAGameHudAStyleOpensTheScreenAsWithoutOne) {
    // HasGameHud() is false here, so ShowScreen takes the branch for style None and never reaches
    // ShowSplash, which needs the HUD. The log matches that of a plain opening.
    Open<HeroTestScreen>(ViewStyle::Raid);
    const auto screen = Run();
    ASSERT_TRUE(screen);
    EXPECT_THAT(_log, ::testing::ElementsAre("world off", "shown"));
}

}  // namespace
}  // namespace Game
