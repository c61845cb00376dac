#include "bootstrap/app_dev_console.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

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

    const Case cases[] = {
        {Loomwork::BuildConfiguration::Release, true, false},
        {Loomwork::BuildConfiguration::Staging, true, true},
        {Loomwork::BuildConfiguration::Development, true, true},
        {Loomwork::BuildConfiguration::Development, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.configuration));
        Restart();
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
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(capture.Entries()[0].message,
              "[Dev Console]: failed to build window BrokenWindow: damaged preference");
    EXPECT_EQ(page.Widgets().size(), 1u);
}

}  // namespace
}  // namespace Game
