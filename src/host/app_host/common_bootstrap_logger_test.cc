/*
 * Checks the exact console entries, stamps and hook calls that CommonBootstrapLogger produces in
 * each mode. The fixture replaces the real clock with one moved by hand and captures the console,
 * so whole entries can be compared as text. Tests start a logger, log lines, move the clock where
 * a stamp should change, stop the logger and compare the captured entries. A subclass that records
 * its hooks covers the order of calls.
 */
#include "host/app_host/common_bootstrap_logger.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"

namespace Halden {
namespace {

using Runtime::ConsoleEntry;
using Runtime::LogType;

// The clock counts nanoseconds: 2,500 of these make the 2.5 s at which each test begins.
constexpr std::int64_t kMillisecond = 1'000'000;

// Real time since start-up is 2.5 s when each test begins.
class BootstrapLoggerTest : public ::testing::Test {
protected:
    BootstrapLoggerTest() {
        // Manual time has to be on before the clock is moved. From then on it stands still between
        // calls to Advance, which makes the stamps exact.
        Runtime::Clock::UseManualTime();
        Runtime::Clock::Advance(2'500 * kMillisecond);
    }

    // The clock setting is shared by the process, so it is put back for tests that need real time.
    ~BootstrapLoggerTest() override { Runtime::Clock::UseSystemTime(); }

    Runtime::ConsoleCapture _console;
};

TEST_F(BootstrapLoggerTest, SummaryModeWritesOneEntryWhenStopped) {
    CommonBootstrapLogger logger;
    EXPECT_EQ(logger.LoggingMode(), BootstrapLoggingMode::Summary);
    EXPECT_TRUE(logger.EnableAutostop());
    logger.Start();
    EXPECT_TRUE(logger.IsRunning());
    logger.Log(LogType::Warning, "careful");
    // Moves the stamps of the later lines from 2.5 s to 2.5 + 0.25 = 2.75 s.
    Runtime::Clock::Advance(250 * kMillisecond);
    logger.Log(LogType::Exception, "thrown");
    logger.Log(LogType::Assert, "asserted");
    logger.Log(LogType::Error, "failed");
    // In Summary mode nothing reaches the console while the log runs, not even errors.
    EXPECT_TRUE(_console.Entries().empty());

    logger.Stop(true);
    const std::vector<ConsoleEntry> expected = {{LogType::Log,
                                                 "BootstrapLogger\n"
                                                 "[INF | 00:00:00]: App started\n"
                                                 "[INF | 00:00:02.5000000]: Log started\n"
                                                 "[WRN | 00:00:02.5000000]: careful\n"
                                                 "[ERR | 00:00:02.7500000]: thrown\n"
                                                 "[ERR | 00:00:02.7500000]: asserted\n"
                                                 "[ERR | 00:00:02.7500000]: failed\n"
                                                 "[INF | 00:00:02.7500000]: Done",
                                                 false}};
    EXPECT_EQ(_console.Entries(), expected);
    EXPECT_FALSE(logger.IsRunning());
    // The stack-trace switch is restored after each entry.
    EXPECT_EQ(Runtime::Console::GetStackTraceLogType(LogType::Log),
              Runtime::StackTraceLogType::ScriptOnly);
}

TEST_F(BootstrapLoggerTest, InPlaceModeWritesEachLineAtOnceWithAdjustedKinds) {
    CommonBootstrapLogger logger(BootstrapLoggingMode::InPlace, false);
    logger.Start();
    logger.Log(LogType::Warning, "careful");
    logger.Log(LogType::Exception, "thrown");
    logger.Stop(true);

    // Each line is echoed with its own kind, except that the exception line is written as an
    // error. Stop still writes the summary entry, although no line was collected for it.
    const std::vector<ConsoleEntry> expected = {
        {LogType::Log, "BootstrapLogger: [INF | 00:00:00]: App started", false},
        {LogType::Log, "BootstrapLogger: [INF | 00:00:02.5000000]: Log started", false},
        {LogType::Warning, "BootstrapLogger: [WRN | 00:00:02.5000000]: careful", false},
        {LogType::Error, "BootstrapLogger: [ERR | 00:00:02.5000000]: thrown", false},
        {LogType::Log, "BootstrapLogger: [INF | 00:00:02.5000000]: Done", false},
        {LogType::Log, "BootstrapLogger", false},  // the summary holds the header only
    };
    EXPECT_EQ(_console.Entries(), expected);
    EXPECT_EQ(Runtime::Console::GetStackTraceLogType(LogType::Error),
              Runtime::StackTraceLogType::ScriptOnly);
}

TEST_F(BootstrapLoggerTest, BothModesEchoAndCollect) {
    CommonBootstrapLogger logger(BootstrapLoggingMode::Summary | BootstrapLoggingMode::InPlace);
    logger.Start();
    logger.Stop(true);
    // Three echoed lines (App started, Log started, Done) and the summary.
    ASSERT_EQ(_console.Entries().size(), 4u);
    EXPECT_EQ(_console.Entries().back().message, "BootstrapLogger\n"
                                                 "[INF | 00:00:00]: App started\n"
                                                 "[INF | 00:00:02.5000000]: Log started\n"
                                                 "[INF | 00:00:02.5000000]: Done");
}

TEST_F(BootstrapLoggerTest, AFailedStopEndsTheSummaryWithTheExceptionAsAnError) {
    CommonBootstrapLogger logger;
    logger.Start();
    logger.Log(LogType::Log, "== Show splash");
    // The refused stop changes nothing, so the valid stop below still finds the earlier lines and
    // adds the exception to them.
    EXPECT_THROW(logger.Stop(false), Runtime::ArgumentNullException);
    EXPECT_TRUE(logger.IsRunning());

    logger.Stop(false, std::make_exception_ptr(Runtime::InvalidOperationException("boom")));
    // The summary has no "Done" line. An empty line sets the exception text apart, and the whole
    // entry becomes an error although its lines were informational.
    const std::vector<ConsoleEntry> expected = {{LogType::Error,
                                                 "BootstrapLogger\n"
                                                 "[INF | 00:00:00]: App started\n"
                                                 "[INF | 00:00:02.5000000]: Log started\n"
                                                 "[INF | 00:00:02.5000000]: == Show splash\n"
                                                 "\n"
                                                 "System.InvalidOperationException: boom",
                                                 false}};
    EXPECT_EQ(_console.Entries(), expected);
    EXPECT_FALSE(logger.IsRunning());
}

TEST_F(BootstrapLoggerTest, LinesOutsideARunOrInDisabledModeAreDropped) {
    CommonBootstrapLogger logger(BootstrapLoggingMode::InPlace);
    logger.Log(LogType::Log, "before start");
    logger.Stop(true);  // not running: ignored
    EXPECT_TRUE(_console.Entries().empty());

    logger.Start();
    logger.Start();  // running: ignored
    logger.Stop(true);
    logger.Stop(true);
    logger.Log(LogType::Log, "after stop");
    EXPECT_EQ(_console.Entries().size(), 4u);  // App started, Log started, Done, summary

    // Removes the entries of the first logger so that the next check sees the disabled one alone.
    _console.Clear();
    CommonBootstrapLogger disabled(BootstrapLoggingMode::Disabled);
    disabled.Start();
    disabled.Log(LogType::Error, "dropped");
    disabled.Stop(true);
    // Start adds the header directly and not through Log, so it is written at Stop even in
    // Disabled mode, which drops the rest.
    EXPECT_EQ(_console.Entries(),
              (std::vector<ConsoleEntry>{{LogType::Log, "BootstrapLogger", false}}));
}

TEST_F(BootstrapLoggerTest, ARestartBeginsANewSummaryAndKeepsReports) {
    CommonBootstrapLogger logger;
    logger.SetReports(std::make_shared<BootstrapReportDictionary>());
    logger.Start();
    logger.Log(LogType::Log, "first run");
    logger.Stop(true);
    // The second start happens at 2.5 + 0.5 = 3 s, which is printed as 00:00:03 without a
    // fraction.
    Runtime::Clock::Advance(500 * kMillisecond);
    logger.Start();
    logger.Stop(true);

    ASSERT_EQ(_console.Entries().size(), 2u);
    const std::string& second = _console.Entries()[1].message;
    // The first run's lines must not carry over into the new summary.
    EXPECT_EQ(second.find("first run"), std::string::npos);
    EXPECT_NE(second.find("[INF | 00:00:03]: Log started"), std::string::npos);
    EXPECT_NE(logger.Reports(), nullptr);
}

// Records the hooks in the order they are called.
class RecordingLogger : public CommonBootstrapLogger {
public:
    using CommonBootstrapLogger::CommonBootstrapLogger;

    // One list for the four hooks, so their order relative to each other can be checked.
    std::vector<std::string> calls;

protected:
    void LoggerStarted() override { calls.push_back("started"); }

    void LoggerStopped() override {
        // Stores the running state as seen from inside the hook; the expected 0 shows that the
        // flag is cleared before the call.
        calls.push_back("stopped running=" + std::to_string(IsRunning()));
    }

    void MessageLogged(std::string_view message, LogType logType) override {
        // The kind is written as its number, which makes a change of kind between the two message
        // hooks visible.
        calls.push_back("logged " + std::to_string(static_cast<int>(logType)) + " "
                        + std::string(message));
    }

    void MessageReceived(std::string_view message, LogType logType,
                         Runtime::TimeSpan timestamp) override {
        calls.push_back("received " + std::to_string(static_cast<int>(logType)) + " "
                        + std::string(message) + " " + timestamp.ToString());
    }
};

TEST_F(BootstrapLoggerTest, HooksSeeEveryLineAndEveryConsoleEntry) {
    RecordingLogger logger(BootstrapLoggingMode::InPlace);
    logger.Start();
    logger.Log(LogType::Assert, "odd");
    // The exception text bypasses Log, so this stop produces a "logged" call for the summary but
    // no "received" call.
    logger.Stop(false, std::make_exception_ptr(Runtime::TimeoutException()));

    // Each line is received before it is echoed, and "started" comes after both opening lines. The
    // assert is received with its own kind, 1, and logged as 0, the kind it was written with.
    const std::vector<std::string> expected = {
        "received 3 App started 00:00:00",
        "logged 3 BootstrapLogger: [INF | 00:00:00]: App started",
        "received 3 Log started 00:00:02.5000000",
        "logged 3 BootstrapLogger: [INF | 00:00:02.5000000]: Log started",
        "started",
        "received 1 odd 00:00:02.5000000",
        "logged 0 BootstrapLogger: [ERR | 00:00:02.5000000]: odd",  // written as an error
        "logged 0 BootstrapLogger\n\nSystem.TimeoutException: The operation has timed out.",
        "stopped running=0",
    };
    EXPECT_EQ(logger.calls, expected);
}

}  // namespace
}  // namespace Halden
