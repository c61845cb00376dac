/*
 * Drives the logger extension through fake host start-ups and checks the analytics events and the
 * stored launch counters that result. The fixture puts the process on a manual clock, starts the
 * SDK and installs a current logger; a test then attaches a time report to that logger, builds an
 * extension and calls LoggerStopped, which sends "services_time". The clock, the preferences, the
 * current logger and the tracked events are shared state, so the order of steps inside a test
 * matters.
 */
#include "publisher/quill_kit_bootstrap_logger_extension.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/bootstrap_logger_extensions.h"
#include "host/app_host/bootstrap_time_report.h"
#include "platform/engine/application_info.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

// The clock advances in nanoseconds, so 2'500 of these make the 2.5 seconds seen in the report.
constexpr std::int64_t kOneMillisecond = 1'000'000;

class QuillKitBootstrapLoggerExtensionTest : public ::testing::Test {
protected:
    QuillKitBootstrapLoggerExtensionTest() {
        // Manual time comes first, so that nothing set up below reads the real clock.
        Runtime::Clock::UseManualTime();
        // The expected "lv" values and the "same version" cases depend on this version text.
        Engine::ApplicationInfo::SetVersion("1.4.2");
        Testing::StartQuillKit();
        Loomwork::Loggers::BootstrapLoggerSettings settings;
        // Both modes are set alike, so the logger acts the same whichever of them applies.
        settings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        settings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        _logger = std::make_shared<Loomwork::Loggers::BootstrapLogger>(settings);
        Loomwork::Loggers::BootstrapLogger::SetCurrent(_logger);
    }

    // The clock mode outlives the fixture, so it is put back for tests that need real time.
    ~QuillKitBootstrapLoggerExtensionTest() override { Runtime::Clock::UseSystemTime(); }

    // A host start-up whose services took the given milliseconds, ending after `totalMs`.
    void AddTimeReport(const std::vector<std::pair<std::string, std::int64_t>>& services,
                       std::int64_t totalMs) {
        auto report = std::make_shared<Halden::ApplicationHost::BootstrapTimeReport>();
        report->Start();
        // Service timers run one after another, so their sum is the time already used. With 500
        // and 1'250 out of 3'000, the last advance adds the remaining 1'250. `totalMs` must not be
        // less than the sum, or that advance would go backwards.
        std::int64_t spent = 0;
        for (const auto& [service, milliseconds] : services) {
            auto timer = report->GetServiceTimer(service);
            timer->Start();
            Runtime::Clock::Advance(milliseconds * kOneMillisecond);
            timer->Stop();
            spent += milliseconds;
        }
        Runtime::Clock::Advance((totalMs - spent) * kOneMillisecond);
        report->Stop();
        Halden::BootstrapLoggerExtensions::AddReport(*_logger, report);
    }

    static std::vector<Testing::NativeEvent> Events(std::string_view name) {
        return Testing::TrackedEvents(name);
    }

    // For "services_time" these are, in order, all launches, launches of the current version and
    // the launch kind.
    static std::vector<std::int64_t> Numbers(const Testing::NativeEvent& event) {
        return {event.param1, event.param2, event.param3};
    }

    // As a member it is in place before the constructor body runs, and it is destroyed after the
    // logger, since members go in reverse order.
    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Loomwork::Loggers::BootstrapLogger> _logger;
};

TEST_F(QuillKitBootstrapLoggerExtensionTest, TheReportNamesEachServiceTheEngineStartAndTheTotal) {
    QuillKitBootstrapLoggerExtension extension(ServicesTimeReportFlags::LogToAnalytics);
    extension.MessageReceived(Runtime::LogType::Log, {}, "first line, stamped zero");
    // This gap between the two messages gives the expected EngineStartTime of 2.5; the one-second
    // stamp on the second message does not.
    Runtime::Clock::Advance(2'500 * kOneMillisecond);
    extension.MessageReceived(Runtime::LogType::Log, Runtime::TimeSpan::FromSeconds(1), "second");
    Runtime::Clock::UseManualTime();  // the host's report counts from here
    AddTimeReport({{"A", 500}, {"B", 1'250}}, 3'000);
    extension.LoggerStopped();

    const auto sent = Events("services_time");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Numbers(sent[0]), (std::vector<std::int64_t>{1, 1, 1}));  // first after install
    // TotalTime is the host report's own 3 seconds: the 2.5 of the engine start are listed beside
    // it, not added to it.
    EXPECT_EQ(sent[0].extra1, R"({"A":0.5,"B":1.25,"EngineStartTime":2.5,"TotalTime":3})");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QK_BootstrapData"),
              R"({"lv":"1.4.2","lvc":1,"alc":1})");
}

TEST_F(QuillKitBootstrapLoggerExtensionTest, LaunchCountersTellInstallsUpdatesAndRepeats) {
    struct Case {
        std::string stored;
        std::vector<std::int64_t> numbers;  // launches, launches of this version, launch kind
        std::string after;
    };

    // Empty and unparsable text both count as a first install. The same version raises both
    // counters, with kind 0. Another version, as in the last case, takes all launches from 7 to 8,
    // restarts the version counter at 1 and gives kind 2.
    const std::vector<Case> cases = {
        {"", {1, 1, 1}, R"({"lv":"1.4.2","lvc":1,"alc":1})"},
        {"not json", {1, 1, 1}, R"({"lv":"1.4.2","lvc":1,"alc":1})"},
        {R"({"lv":"1.4.2","lvc":1,"alc":1})", {2, 2, 0}, R"({"lv":"1.4.2","lvc":2,"alc":2})"},
        {R"({"lv":"1.3.0","lvc":4,"alc":7})", {8, 1, 2}, R"({"lv":"1.4.2","lvc":1,"alc":8})"},
    };
    // One report on the shared logger serves all the cases; it has a total but no services.
    AddTimeReport({}, 100);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        Engine::PlayerPrefs::SetString("QK_BootstrapData", test.stored);
        // Events pile up across the cases, so each one checks for exactly one more and reads the
        // last.
        const std::size_t before = Events("services_time").size();
        // A fresh extension stands for a new launch: only the stored preference carries over from
        // the case before.
        QuillKitBootstrapLoggerExtension(ServicesTimeReportFlags::LogToAnalytics).LoggerStopped();
        const auto sent = Events("services_time");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(Numbers(sent.back()), test.numbers);
        EXPECT_EQ(sent.back().extra1, "");  // no service entries, no text
        EXPECT_EQ(Engine::PlayerPrefs::GetString("QK_BootstrapData"), test.after);
    }
}

TEST_F(QuillKitBootstrapLoggerExtensionTest, NothingIsCountedOrSentWithoutFlagsSdkOrReport) {
    Engine::PlayerPrefs::SetString("QK_BootstrapData", R"({"lv":"1.4.2","lvc":3,"alc":3})");
    // No report has been added yet, so this call must stay silent even with the flag set; the
    // report therefore has to come after it.
    QuillKitBootstrapLoggerExtension(ServicesTimeReportFlags::LogToAnalytics).LoggerStopped();
    AddTimeReport({{"A", 10}}, 20);
    QuillKitBootstrapLoggerExtension(ServicesTimeReportFlags::None).LoggerStopped();
    EXPECT_TRUE(Events("services_time").empty());

    Runtime::ResetProcessState();  // the SDK was never started in this run
    // With the logger current again and the flag set, the SDK that was not started is the
    // condition under test.
    Loomwork::Loggers::BootstrapLogger::SetCurrent(_logger);
    Engine::PlayerPrefs::SetString("QK_BootstrapData", R"({"lv":"1.4.2","lvc":3,"alc":3})");
    QuillKitBootstrapLoggerExtension extension(ServicesTimeReportFlags::LogToAnalytics);
    extension.MessageLogged("== line");
    extension.LoggerStopped();
    // Asking without a name covers the "bootstrap" line as well as "services_time".
    EXPECT_TRUE(Testing::TrackedEvents().empty());
    // Counters still at 3 show that a launch which sends nothing is not counted either.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QK_BootstrapData"),
              R"({"lv":"1.4.2","lvc":3,"alc":3})");
}

TEST_F(QuillKitBootstrapLoggerExtensionTest, EveryLineGoesToTheSdkOnceItIsInitialised) {
    QuillKitBootstrapLoggerExtension extension(ServicesTimeReportFlags::LogToAnalytics);
    extension.MessageLogged("== Execute action Game.SettingsModule.Configure");
    // The event is there without a LoggerStopped call: a line is sent as it is logged, with its
    // text in extra1.
    EXPECT_EQ(
        Events("bootstrap"),
        (std::vector<Testing::NativeEvent>{
            {.name = "bootstrap", .extra1 = "== Execute action Game.SettingsModule.Configure"}}));
}

}  // namespace
}  // namespace QuillKitInternal
