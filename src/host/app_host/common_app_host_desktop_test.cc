/*
 * Runs a host from the default builder against simulated engine messages and compares the logged
 * lifecycle states with the expected order.
 */
#include "host/app_host/common_app_host_desktop.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_lifecycle_handler.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/main_thread_context.h"

namespace Halden::ApplicationHost {
namespace {

using ::testing::ElementsAre;

class CommonAppHostDesktopTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    void Run() {
        _host = AppHost::CreateDefault()->Build();
        auto write = [this](const char* state) {
            return [this, state] {
                _log.push_back(state);
            };
        };
        // Added between Build and RunAsync, so the log also catches the states of the launch
        // itself.
        _host->AppLifecycleDispatcher().AddHandler(std::make_shared<AppLifecycleHandler>(
            write("Launch"), write("EnterForeground"), write("BecomeActive"), write("ResignActive"),
            write("EnterBackground"), write("Exit")));
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    std::vector<std::string> _log;
    std::shared_ptr<IAppHost> _host;
};

TEST_F(CommonAppHostDesktopTest, TheLifecycleFollowsTheEnginesFocusPauseAndQuit) {
    Run();
    EXPECT_THAT(_log, ElementsAre("Launch", "EnterForeground", "BecomeActive"));
    _log.clear();

    Engine::ApplicationMessages::SendFocus(false);
    Engine::ApplicationMessages::SendFocus(true);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    Engine::ApplicationMessages::SendQuit();
    // Losing and regaining focus gives ResignActive and BecomeActive. The pause steps down through
    // ResignActive to EnterBackground, and the resume climbs back through EnterForeground to
    // BecomeActive. Quit, sent while active, passes through both lower states before Exit.
    EXPECT_THAT(_log, ElementsAre("ResignActive", "BecomeActive", "ResignActive", "EnterBackground",
                                  "EnterForeground", "BecomeActive", "ResignActive",
                                  "EnterBackground", "Exit"));
}

TEST_F(CommonAppHostDesktopTest, AnUnfocusedStartLaunchesOnly) {
    // Sent before Run, because the launch goes on past Launch only if the application has focus at
    // that time.
    Engine::ApplicationMessages::SendFocus(false);
    Run();
    EXPECT_THAT(_log, ElementsAre("Launch"));
}

}  // namespace
}  // namespace Halden::ApplicationHost
