/*
 * Runs the logger against a ConsoleCapture, which collects the entries written while it exists,
 * and compares type, text and stack-trace flag. One test covers filtering and the two log options,
 * the other the console setting that the logger changes for a moment. The capture is created
 * before the first log call so that no entry is missed.
 */
#include "host/framework/engine_console_logger.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"

namespace Loomwork::Loggers {
namespace {

using Runtime::ConsoleEntry;
using Runtime::LogType;

TEST(EngineConsoleLoggerTest, WritesEntriesAtOrAboveItsSeverity) {
    Runtime::ConsoleCapture console;
    EngineConsoleLogger logger(LogLevel::Warning);
    // The levels run from most to least severe; with the threshold at Warning, the last two leave
    // no entry.
    for (LogLevel level : {LogLevel::Exception, LogLevel::Error, LogLevel::Warning,
                           LogLevel::Information, LogLevel::Debug}) {
        logger.Log(level, "m");
    }
    // Errors carry a stack trace (errorLogOptions None), the rest not (logOptions NoStacktrace).
    EXPECT_EQ(console.Entries(),
              (std::vector<ConsoleEntry>{{LogType::Exception, "[EXCEPTION] m", true},
                                         {LogType::Error, "m", true},
                                         {LogType::Warning, "m", false}}));

    console.Clear();
    // Both options are the reverse of their defaults, which shows that errors take the third
    // argument and the rest the second.
    EngineConsoleLogger everything(LogLevel::Debug, LogOption::None, LogOption::NoStacktrace);
    everything.Log(LogLevel::Debug, "d");
    everything.Log(LogLevel::Information, "i");
    everything.Log(LogLevel::Error, "e");
    EXPECT_EQ(console.Entries(), (std::vector<ConsoleEntry>{{LogType::Log, "d", true},
                                                            {LogType::Log, "i", true},
                                                            {LogType::Error, "e", false}}));
}

TEST(EngineConsoleLoggerTest, RestoresTheConsolesStackTraceSetting) {
    Runtime::ConsoleCapture console;
    // Full is neither of the two modes the logger picks, so it has to switch to None for this
    // entry and then back, and the check at the end can tell a restored setting from a leftover
    // one.
    Runtime::Console::SetStackTraceLogType(LogType::Warning, Runtime::StackTraceLogType::Full);
    EngineConsoleLogger(LogLevel::Debug).Log(LogLevel::Warning, "w");
    EXPECT_FALSE(console.Entries().at(0).withStackTrace);
    EXPECT_EQ(Runtime::Console::GetStackTraceLogType(LogType::Warning),
              Runtime::StackTraceLogType::Full);
}

}  // namespace
}  // namespace Loomwork::Loggers
