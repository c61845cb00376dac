/*
 * Tests the time report on a manually advanced clock, so every duration is exact and no test
 * sleeps. The fixture's helper copies the way the host brackets an action with its service timer.
 */
#include "host/app_host/bootstrap_time_report.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"

namespace Halden::ApplicationHost {
namespace {

using Runtime::TimeSpan;

// One millisecond in the units that Clock::Advance takes.
constexpr std::int64_t kMillisecond = 1'000'000;

class BootstrapTimeReportTest : public ::testing::Test {
protected:
    BootstrapTimeReportTest() { Runtime::Clock::UseManualTime(); }

    // The clock setting is static and would otherwise carry over into later tests.
    ~BootstrapTimeReportTest() override { Runtime::Clock::UseSystemTime(); }

    // Runs one action of `service` lasting `milliseconds`, timed as the host times it.
    void RunAction(std::string_view service, std::int64_t milliseconds) {
        std::shared_ptr<Runtime::Stopwatch> timer = _report.GetServiceTimer(service);
        if (timer != nullptr) {
            timer->Start();
        }
        // Time passes for an unnamed service too; it then counts towards the total only.
        Runtime::Clock::Advance(milliseconds * kMillisecond);
        if (timer != nullptr) {
            timer->Stop();
        }
    }

    BootstrapTimeReport _report;
};

TEST_F(BootstrapTimeReportTest, TotalsCountFromStartUpAndServicesSumTheirActions) {
    Runtime::Clock::Advance(1'000 * kMillisecond);  // the engine ran for a second before the host
    _report.Start();
    EXPECT_EQ(_report.GetServiceTimer(""), nullptr);
    // Repeated requests must give the same timer, or the actions of one service could not add up.
    EXPECT_EQ(_report.GetServiceTimer("Storage"), _report.GetServiceTimer("Storage"));
    EXPECT_FALSE(_report.GetServiceTimer("Storage")->IsRunning());

    RunAction("Storage", 200);
    RunAction("", 100);
    RunAction("Audio", 50);
    RunAction("Storage", 300);  // another layer, same service
    // Started and never stopped, as when an action throws, so that Stop has to end it.
    std::shared_ptr<Runtime::Stopwatch> failing = _report.GetServiceTimer("Failing");
    failing->Start();
    Runtime::Clock::Advance(10 * kMillisecond);
    _report.Stop();

    // 1000 ms before Start, then 200 + 100 + 50 + 300 + 10 ms of actions.
    EXPECT_EQ(_report.TotalTime(), TimeSpan::FromMilliseconds(1'660));
    // Storage sums 200 + 300 and keeps its first place; the unnamed 100 ms appears nowhere.
    const ServiceTimes expected = {{"Storage", TimeSpan::FromMilliseconds(500)},
                                   {"Audio", TimeSpan::FromMilliseconds(50)},
                                   {"Failing", TimeSpan::FromMilliseconds(10)}};
    EXPECT_EQ(_report.Services(), expected);
    EXPECT_FALSE(failing->IsRunning());
    // The timers are released: a new request starts from zero.
    EXPECT_EQ(_report.GetServiceTimer("Storage")->ElapsedTicks(), 0);
}

TEST_F(BootstrapTimeReportTest, ARunWithoutServiceNamesLeavesServicesAbsent) {
    _report.Start();
    RunAction("", 40);
    _report.Stop();
    // The manual clock was not advanced before Start, so the offset adds nothing.
    EXPECT_EQ(_report.TotalTime(), TimeSpan::FromMilliseconds(40));
    EXPECT_FALSE(_report.Services().has_value());
}

}  // namespace
}  // namespace Halden::ApplicationHost
