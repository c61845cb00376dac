#include "bootstrap/inbox_console_windows.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Button;
using ::testing::ElementsAre;

// An inbox of the test's own whose operations end when the test says.
struct FakeInbox {
    bool enabled = true;
    std::shared_ptr<Runtime::TaskCompletionSource<void>> pending;
    std::vector<std::string> calls;

    Runtime::Task<> Start(const char* call) {
        calls.emplace_back(call);
        pending = std::make_shared<Runtime::TaskCompletionSource<void>>();
        return pending->Task();
    }

    void Succeed() {
        pending->SetResult();
        Runtime::MainThreadContext::RunPending();
    }

    void Fail() {
        pending->SetException(std::make_exception_ptr(std::runtime_error("server down")));
        Runtime::MainThreadContext::RunPending();
    }

    InboxConsoleWindow::Service Access() {
        return {.isEnabled = [this] { return enabled; },
                .sync = [this] { return Start("sync"); },
                .resetRemoteState = [this] { return Start("reset remote"); },
                .resetLocalState =
                    [this] {
                        calls.emplace_back("reset local");
                    }};
    }
};

class InboxConsoleWindowTest : public MissionsTest {
protected:
    FakeInbox inbox;
    InboxConsoleWindow window{"Mail", inbox.Access()};
    Runtime::ConsoleCapture capture;
};

// A disabled inbox takes no input at an opening; a running operation locks the window, and a
// failed one unlocks it again with the failure logged.
TEST_F(InboxConsoleWindowTest, AFailedSyncLeavesTheWindowUsable) {
    inbox.enabled = false;
    window.OnConsoleOpening();
    EXPECT_FALSE(window.Interactable());
    inbox.enabled = true;
    window.OnConsoleOpening();
    EXPECT_TRUE(window.Interactable());

    Button(window, "Sync").Press();
    EXPECT_FALSE(window.Interactable());
    inbox.Fail();
    EXPECT_TRUE(window.Interactable());
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_EQ(capture.Entries().back().message, "Mail: server down");
}

// A reset wipes the local state only after the remote part succeeded, before the window
// unlocks; a failed remote part keeps the local state.
TEST_F(InboxConsoleWindowTest, AResetWipesTheLocalStateOnlyAfterTheRemoteOne) {
    Button(window, "Reset").Press();
    EXPECT_THAT(inbox.calls, ElementsAre("reset remote"));
    inbox.Succeed();
    EXPECT_THAT(inbox.calls, ElementsAre("reset remote", "reset local"));
    EXPECT_FALSE(window.IsLocked());

    inbox.calls.clear();
    Button(window, "Reset").Press();
    EXPECT_TRUE(window.IsLocked());
    inbox.Fail();
    EXPECT_THAT(inbox.calls, ElementsAre("reset remote"));
    EXPECT_FALSE(window.IsLocked());
}

}  // namespace
}  // namespace Game::Testing
