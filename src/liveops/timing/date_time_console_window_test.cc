/*
 * Checks the console window of the date-time service inside a built console: which rows it shows,
 * what it locks and when it refreshes. Build puts a window over the given service on a console
 * kept by the fixture; the tests then work the window's own controls and read the outcome from the
 * service or from the row texts. The clock is set by hand, so an expected text stays valid until a
 * test moves the time.
 */
#include "liveops/timing/date_time_console_window.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_widget.h"
#include "liveops/timing/date_time_service_dev.h"
#include "liveops/timing/date_time_service_stub.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork {
namespace {

namespace Console = Halden::DevConsole;

class DateTimeConsoleWindowTest : public Console::Testing::ConsoleTest {
protected:
    // The clock takes nanoseconds since the Unix epoch. Starting on the 31st makes a one-month
    // step meet a shorter month.
    DateTimeConsoleWindowTest() {
        // 31 January 2026, 10:00 UTC.
        Runtime::Clock::UseManualTime(1'769'853'600'000'000'000);
    }

    // A console whose one page holds the window over `service`.
    std::shared_ptr<DateTimeConsoleWindow> Build(std::shared_ptr<IDateTimeService> service) {
        // Filled by the designer callback, which captures it by reference, so the callback must
        // have run before this method returns.
        std::shared_ptr<DateTimeConsoleWindow> window;
        _console = std::make_shared<Console::Testing::BuiltConsole>(
            [&](Console::IDevConsoleDesigner& console) {
                auto page = Console::ConsolePageExtensions::AddPage(console, "General", true);
                window = std::make_shared<DateTimeConsoleWindow>(service);
                page->AddWidget(window);
            });
        _console->Build({std::make_shared<Console::Testing::NoTrigger>()});
        return window;
    }

    // Kept after Build so that a test can open and close it; a second Build in the same test
    // replaces it.
    std::shared_ptr<Console::Testing::BuiltConsole> _console;
};

TEST_F(DateTimeConsoleWindowTest, TheDevelopmentVariantsOffsetFollowsTheRowsButtons) {
    auto dev = std::make_shared<DateTimeService_Dev>();
    auto window = Build(dev);
    EXPECT_EQ(window->Caption(), "DateTime Service");
    EXPECT_TRUE(window->DevOptions()->Interactable());
    EXPECT_FALSE(window->Tools()->Visible());

    window->DevOptions()->SetValue(true);
    window->DevOptions()->ValueChanged().Raise(*window->DevOptions());
    EXPECT_TRUE(window->Tools()->Visible());
    EXPECT_TRUE(dev->DevToolsEnabled());
    // February 2026 has no 31st, so the day falls back to the 28th.
    window->Step(1, 1);  // Months "+"
    EXPECT_EQ(dev->UtcNow(), Runtime::DateTime(2026, 2, 28, 10, 0, 0));
    window->Step(1, -1);  // and "-": no offset at all, not a zero one
    EXPECT_EQ(dev->DiscreteOffset(), std::nullopt);
    window->Step(2, 1);
    window->Step(2, 1);
    EXPECT_EQ(dev->DiscreteOffset(), DateTimeDiscreteOffset(0, 0, 2, 0, 0, 0));
    window->Step(2, 0);  // "R"
    EXPECT_EQ(dev->DiscreteOffset(), std::nullopt);
    window->Step(0, 1);
    window->ResetOffset();
    EXPECT_EQ(dev->DiscreteOffset(), std::nullopt);
}

TEST_F(DateTimeConsoleWindowTest, OtherServicesLockTheToolsAndTheStubTheWindow) {
    auto running = Build(std::make_shared<DateTimeService_Runtime>());
    EXPECT_FALSE(running->DevOptions()->Interactable());
    running->Refresh();
    EXPECT_TRUE(running->Interactable());
    // This service was never configured or started: it holds no deviation, so its time is the
    // device's, and it is unsynchronized, hence the red mark.
    EXPECT_EQ(running->ServiceTime()->Text(),
              Runtime::DateTime::UtcNow().ToLocalTime().ToString() + " <color=red>✖</color>");

    auto stub = Build(std::make_shared<DateTimeService_Stub>());
    stub->Refresh();
    EXPECT_FALSE(stub->Interactable());
    EXPECT_EQ(stub->ServiceTime()->Text(), "N/A");
    EXPECT_EQ(stub->DeviceTime()->Text(), Runtime::DateTime::Now().ToString());
}

TEST_F(DateTimeConsoleWindowTest, TheRowsRefreshWhileTheConsoleIsOpen) {
    auto window = Build(std::make_shared<DateTimeService_Stub>());
    EXPECT_EQ(window->DeviceTime()->Text(), "N/A");
    _console->Open();
    const std::string opened = window->DeviceTime()->Text();
    EXPECT_EQ(opened, Runtime::DateTime::Now().ToString());
    // One second, enough to change the printed time; RunPending then lets the waiting refresh run.
    Runtime::Clock::Advance(1'000'000'000);
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(window->DeviceTime()->Text(), Runtime::DateTime::Now().ToString());
    _console->Close();
    Runtime::Clock::Advance(1'000'000'000);
    Runtime::MainThreadContext::RunPending();
    // The clock has moved on another second, so a differing text shows that closing ended the
    // refresh.
    EXPECT_NE(window->DeviceTime()->Text(), Runtime::DateTime::Now().ToString());
}

}  // namespace
}  // namespace Loomwork
