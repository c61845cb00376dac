/*
 * Checks when the console is available, how a failed window is handled, and what opening, closing
 * and the crash button do. The first fixture gives a bare scene for the static methods, and the
 * second adds an initialised console on top, with all its pages built. Time scale and settings are
 * engine-wide state, so the tests set the values they rely on themselves.
 */
#include "bootstrap/app_dev_console.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_view.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/dev_console_config.h"
#include "host/framework/loom_game_settings.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "ui/screens/back_button_handler.h"

namespace Game {
namespace {

namespace Console = Halden::DevConsole;

class AppDevConsoleTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(AppDevConsoleTest, OnlyADevelopmentBuildWithTheSwitchOnHasTheConsole) {
    struct Case {
        Loomwork::BuildConfiguration configuration;
        bool switchedOn;
        bool enabled;
    };

    // Each refusal has its own case: Release with the switch on fails on the configuration alone,
    // Development with it off fails on the switch alone. Staging counts as a development build.
    const Case cases[] = {
        {Loomwork::BuildConfiguration::Release, true, false},
        {Loomwork::BuildConfiguration::Staging, true, true},
        {Loomwork::BuildConfiguration::Development, true, true},
        {Loomwork::BuildConfiguration::Development, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.configuration));
        Restart();
        // Fetched after Restart in each round, so no reference from before the restart is used.
        // Both settings are written every time, and no case leans on the one before it.
        const auto settings = Loomwork::LoomGameSettings<>::Instance();
        settings->SetBuildConfiguration(c.configuration);
        settings->DevelopmentBuildSettings().SetIsDevConsoleEnabled(c.switchedOn);
        EXPECT_EQ(AppDevConsole::ShouldBeEnabled(), c.enabled);
    }
}

TEST_F(AppDevConsoleTest, AWindowThatFailsToBuildIsLoggedAndLeftOut) {
    Console::ConsolePage page(false);
    Runtime::ConsoleCapture capture;
    AppDevConsole::AddGuardedWindow(page, "BrokenWindow",
                                    []() -> std::shared_ptr<Console::IConsoleWidget> {
                                        throw std::runtime_error("damaged preference");
                                    });
    AppDevConsole::AddGuardedWindow(page, "Text",
                                    [] { return std::make_shared<Console::ConsoleText>(); });
    // An assertion that stops the test, as the next two checks index the first entry. The count of
    // one also shows that the second window logged nothing.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(capture.Entries()[0].message,
              "[Dev Console]: failed to build window BrokenWindow: damaged preference");
    // The one widget is the text added after the failure, which shows that the page still accepts
    // windows.
    EXPECT_EQ(page.Widgets().size(), 1u);
}

// The console as the module builds it, with a scene of its own.
class AppDevConsoleOpeningTest : public AppDevConsoleTest {
protected:
    // The console member is already constructed when this body runs. Init then builds the pages;
    // the config has no triggers from ConfigureDevConsole, so the tests open the console by
    // calling Open.
    AppDevConsoleOpeningTest() {
        Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
            Loomwork::BuildConfiguration::Development);
        Console::DevConsoleConfig config;
        _console->Init(config);
    }

    // The window of that caption on any page.
    const Console::ConsoleWindow* Window(const std::string& caption) const {
        // Returns the first match in page order, or null. The pointer belongs to the page, so it
        // is good only while the console lives.
        for (const auto& page : _console->Dashboard()->Pages()) {
            for (const auto& widget : page->Widgets()) {
                const auto* window = dynamic_cast<const Console::ConsoleWindow*>(widget.get());
                if (window != nullptr && window->Caption() == caption) {
                    return window;
                }
            }
        }
        return nullptr;
    }

    std::shared_ptr<AppDevConsole> _console = std::make_shared<AppDevConsole>();
};

TEST_F(AppDevConsoleOpeningTest, TheOpenConsoleStopsTimeAndTheBackButtonClosesIt) {
    EXPECT_EQ(_console->Dashboard()->SelectedPageIndex(), 1);  // "General", after the log
    // 0.5 differs from the field's initial 1, from the 0 of an open console and from the 2 set
    // below, so the final check can pass only if the scale kept at opening comes back.
    Engine::Time::SetTimeScale(0.5f);
    _console->Open();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    Engine::Time::SetTimeScale(2);  // game code meanwhile: closing puts the kept scale back
    Loomwork::BackButtonPressedEventArgs args;
    _console->OnBackButtonPressed(args);
    EXPECT_FALSE(_console->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST_F(AppDevConsoleOpeningTest, TheMissionReadOutNamesWhatThereIs) {
    // The fresh scene has no manager yet. Adding the component provides one without a current
    // mission, which moves the text from the first fallback to the second.
    EXPECT_EQ(AppDevConsole::CurrentMissionText(), "Unavailable");
    Engine::SceneObject::Create("Missions")->AddComponent<MissionsManager>();
    EXPECT_EQ(AppDevConsole::CurrentMissionText(), "Undefined");
}

TEST_F(AppDevConsoleOpeningTest, CrashNowLogsTheErrorAndEndsTheProcess) {
    _console->Open();
    const Console::ConsoleWindow* crash = Window("Crash");
    ASSERT_NE(crash, nullptr);
    // The button is the only widget MakeCrashWindow adds, so it is at the front.
    auto* button = dynamic_cast<Console::ConsoleButton*>(crash->Widgets().front().get());
    ASSERT_NE(button, nullptr);
    // The press runs in a child process, so the test run itself survives. The text is matched
    // against that child's error output, which proves that the entry was written before the
    // process died.
    EXPECT_DEATH(button->Press(), "Manual-caused crash");
}

}  // namespace
}  // namespace Game
