/*
 * Checks which wrapper comes out of a logger list, and that a throwing logger is contained by
 * either wrapper. The recorder keeps what it is given, or throws when its flag is set. Results are
 * cast to the concrete wrapper type, since the functions return the plain interface and a wrong
 * type would show up as null.
 */
#include "host/framework/logger_utils.h"

#include <gtest/gtest.h>

#include "host/framework/logger_wrapper.h"
#include "host/framework/multiple_loggers_wrapper.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Loggers {
namespace {

struct UtilsRecorder : ILogger {
    std::vector<std::pair<LogLevel, std::string>> entries;
    bool fail = false;

    void Log(LogLevel level, const std::string& message) override {
        // Throws before recording, so a failing recorder gains no entry.
        if (fail) {
            throw Runtime::InvalidOperationException("logger broke");
        }
        entries.emplace_back(level, message);
    }
};

TEST(LoggerUtilsTest, GetLoggerWrapperDropsMissingAndRepeatedLoggers) {
    auto a = std::make_shared<UtilsRecorder>();
    auto b = std::make_shared<UtilsRecorder>();

    std::vector<std::shared_ptr<ILogger>> aNullA{a, nullptr, a};
    auto single =
        std::dynamic_pointer_cast<LoggerWrapper>(LoggerUtils::GetLoggerWrapper(&aNullA, false));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Logger(), a);

    // b comes first and last; {b, a} in the result shows that the first appearance sets the order.
    std::vector<std::shared_ptr<ILogger>> baB{b, a, b};
    auto multiple = std::dynamic_pointer_cast<MultipleLoggersWrapper>(
        LoggerUtils::GetLoggerWrapper(&baB, false));
    ASSERT_NE(multiple, nullptr);
    EXPECT_EQ(multiple->Loggers(), (std::vector<std::shared_ptr<ILogger>>{b, a}));

    std::vector<std::shared_ptr<ILogger>> empty;
    EXPECT_NE(std::dynamic_pointer_cast<StubWrapper>(LoggerUtils::GetLoggerWrapper(&empty, true)),
              nullptr);
    EXPECT_EQ(LoggerUtils::GetLoggerWrapper(&empty, false), nullptr);
    EXPECT_EQ(LoggerUtils::GetLoggerWrapper(nullptr, false), nullptr);
    EXPECT_NE(LoggerUtils::GetLoggerWrapper(nullptr, true), nullptr);

    EXPECT_EQ(LoggerUtils::Combine({}), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoggerWrapper>(LoggerUtils::Combine({a})), nullptr);
}

TEST(LoggerUtilsTest, WrappersNeverLetAFailingLoggerReachTheCaller) {
    auto broken = std::make_shared<UtilsRecorder>();
    broken->fail = true;
    auto working = std::make_shared<UtilsRecorder>();
    Runtime::ConsoleCapture console;

    // The broken logger stands first, so the entry in the working one shows that later loggers are
    // still called after a failure.
    LoggerUtils::Combine({broken, working})->Log(LogLevel::Warning, "hello");
    LoggerUtils::Combine({broken})->Log(LogLevel::Error, "again");

    ASSERT_EQ(working->entries.size(), 1u);
    EXPECT_EQ(working->entries[0], std::make_pair(LogLevel::Warning, std::string("hello")));
    // One entry comes from each Log call above: the first through the multiple wrapper, the second
    // through the single one.
    ASSERT_EQ(console.Entries().size(), 2u);
    for (const Runtime::ConsoleEntry& entry : console.Entries()) {
        EXPECT_EQ(entry.type, Runtime::LogType::Exception);
        EXPECT_EQ(entry.message, "System.InvalidOperationException: logger broke");
    }
}

}  // namespace
}  // namespace Loomwork::Loggers
