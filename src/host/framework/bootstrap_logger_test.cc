/*
 * Checks when the bootstrap logger is created, which mode it takes and how its events reach
 * extensions. Each test sets its modes first, because the first GetInstanceOrNull() or stage call
 * uses up the single creation attempt. The fixture resets the process state around each test and
 * captures the console, where extension failures show up as error entries.
 */
#include "host/framework/bootstrap_logger.h"

#include <gtest/gtest.h>

#include "host/framework/loom_game_settings.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Loggers {
namespace {

using Halden::BootstrapLoggingMode;

struct Recorder : IBootstrapLoggerExtension {
    std::vector<std::string> calls;
    bool fail = false;

    // Records before it throws, so a failing recorder still counts every call it received.
    void Record(std::string call) {
        calls.push_back(std::move(call));
        if (fail) {
            throw Runtime::InvalidOperationException("extension broke");
        }
    }

    void LoggerStarted() override { Record("started"); }

    void LoggerStopped() override { Record("stopped"); }

    void MessageReceived(Runtime::LogType, Runtime::TimeSpan, std::string_view message) override {
        Record("received " + std::string(message));
    }

    void MessageLogged(std::string_view message) override {
        Record("logged " + std::string(message));
    }
};

// The reset is a base class, so it is constructed before the console member and destroyed after
// it. Without it the used-up creation attempt of one test would leave the next without a logger.
class BootstrapLoggerTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    BootstrapLoggerSettings& Settings() {
        return LoomGameSettings<>::Instance()->BootstrapLoggerSettings();
    }

    Runtime::ConsoleCapture console;
};

// Sets only the release mode, so it relies on the default build configuration not being a
// development build.
TEST_F(BootstrapLoggerTest, DisabledInAReleaseBuildLogsNothing) {
    Settings().SetReleaseLoggingMode(BootstrapLoggingMode::Disabled);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
    BootstrapLogger::OnSubsystemRegistration();
    BootstrapLogger::OnBeforeSceneLoad();
    EXPECT_TRUE(console.Entries().empty());

    // The creation is attempted once per process.
    Settings().SetReleaseLoggingMode(BootstrapLoggingMode::Summary);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
}

// Staging counts as a development build. With the release mode Disabled, a logger can appear only
// if the development mode was chosen.
TEST_F(BootstrapLoggerTest, TheModeFollowsTheBuildConfiguration) {
    LoomGameSettings<>::Instance()->SetBuildConfiguration(BuildConfiguration::Staging);
    Settings().SetReleaseLoggingMode(BootstrapLoggingMode::Disabled);
    Settings().SetDevLoggingMode(BootstrapLoggingMode::InPlace);
    auto logger = BootstrapLogger::GetInstanceOrNull();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->LoggingMode(), BootstrapLoggingMode::InPlace);
}

TEST_F(BootstrapLoggerTest, ExtensionsHearEveryEventAndOneFailureStopsNoOne) {
    Settings().SetReleaseLoggingMode(BootstrapLoggingMode::InPlace);
    BootstrapLogger::OnSubsystemRegistration();  // creates and starts the logger
    auto logger = BootstrapLogger::Current();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), logger);

    auto broken = std::make_shared<Recorder>();
    broken->fail = true;
    auto recorder = std::make_shared<Recorder>();
    // Drops what the console captured during creation and the first stage, so only later entries
    // are examined.
    console.Clear();
    // Added before the healthy recorder, so each event reaches the failing extension first and the
    // recorder's full list proves that the loop went on.
    logger->AddExtension(broken);
    logger->AddExtension(recorder);  // started already: hears LoggerStarted at once

    BootstrapLogger::OnBeforeSplashScreen();
    logger->Stop(true);

    // Seven events: one for the start, two for the stage line (received, then logged), two for the
    // closing Done line, one for the summary and one for the stop.
    const std::vector<std::string> expected = {
        "started",
        "received Engine BeforeSplashScreen",
        "logged BootstrapLogger: [INF | " /* stamp */,
        "received Done",
        "logged BootstrapLogger: [INF | ",
        "logged BootstrapLogger",  // the summary written by Stop
        "stopped"};
    ASSERT_EQ(recorder->calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the beginning is compared, because the logged lines go on with a stamp that differs
        // from run to run.
        EXPECT_TRUE(recorder->calls[i].starts_with(expected[i])) << recorder->calls[i];
    }
    EXPECT_EQ(broken->calls.size(), expected.size());
    int errors = 0;
    for (const Runtime::ConsoleEntry& entry : console.Entries()) {
        if (entry.type == Runtime::LogType::Error) {
            EXPECT_EQ(entry.message, "System.InvalidOperationException: extension broke");
            ++errors;
        }
    }
    EXPECT_EQ(errors, 7);  // every call of the broken extension, LoggerStarted included

    // The local pointer still holds the stopped logger, yet it is no longer current, and the spent
    // creation attempt keeps a second one from being made.
    EXPECT_EQ(BootstrapLogger::Current(), nullptr);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
}

}  // namespace
}  // namespace Loomwork::Loggers
