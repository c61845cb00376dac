/*
 * Checks the exact level and text that each helper hands to a logger, and how a level stored in an
 * error overrides the default. Errors are made by Capture, and LogRecorder keeps what arrives in
 * call order.
 */
#include "host/framework/logger_extensions.h"

#include <gtest/gtest.h>

namespace Loomwork::Loggers {
namespace {

struct LogRecorder : ILogger {
    std::vector<std::pair<LogLevel, std::string>> entries;

    void Log(LogLevel level, const std::string& message) override {
        entries.emplace_back(level, message);
    }
};

// Gives an exception_ptr by really throwing. The parameter keeps the concrete type, so the thrown
// copy is a full TimeoutException or runtime_error, together with any stored level.
std::exception_ptr Capture(auto&& exception) {
    try {
        throw exception;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(LoggerExtensionsTest, LevelsAndTexts) {
    LogRecorder logger;
    auto error = Capture(Runtime::TimeoutException("late"));
    LogError(logger, "e");
    LogError(logger, error);
    LogError(logger, "e", error);
    LogWarning(logger, "w");
    LogWarning(logger, "w", error);
    LogInfo(logger, "i");
    LogDebug(logger, "d");
    // The full text of an error without inner errors: type name, colon, message.
    const std::string text = "System.TimeoutException: late";
    using Entry = std::pair<LogLevel, std::string>;
    EXPECT_EQ(logger.entries, (std::vector<Entry>{{LogLevel::Error, "e"},
                                                  {LogLevel::Error, text},
                                                  {LogLevel::Error, "e\n" + text},
                                                  {LogLevel::Warning, "w"},
                                                  {LogLevel::Warning, "w\n" + text},
                                                  {LogLevel::Information, "i"},
                                                  {LogLevel::Debug, "d"}}));
}

TEST(LoggerExtensionsTest, LogExceptionUsesTheLevelTheRaiserChose) {
    LogRecorder logger;
    // SetLogLevel returns the same type it was given, so the error is still caught as a runtime
    // exception and its mark can be read.
    auto marked = Capture(SetLogLevel(Runtime::TimeoutException("late"), LogLevel::Warning));
    auto plain = Capture(Runtime::TimeoutException("late"));
    // A standard exception has no data map, so the caller's default, Error, decides.
    auto foreign = Capture(std::runtime_error("std"));

    LogException(logger, marked);
    LogException(logger, "context", plain);
    LogException(logger, foreign, LogLevel::Error);

    ASSERT_EQ(logger.entries.size(), 3u);
    EXPECT_EQ(logger.entries[0].first, LogLevel::Warning);
    EXPECT_EQ(
        logger.entries[1],
        std::make_pair(LogLevel::Exception, std::string("context\nSystem.TimeoutException: late")));
    EXPECT_EQ(logger.entries[2].first, LogLevel::Error);
    // The stored Warning beats the Debug default; the unmarked error below falls back to it.
    EXPECT_EQ(GetLogLevel(marked, LogLevel::Debug), LogLevel::Warning);
    EXPECT_EQ(GetLogLevel(plain, LogLevel::Debug), LogLevel::Debug);
}

}  // namespace
}  // namespace Loomwork::Loggers
