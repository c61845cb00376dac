#include "platform/runtime/console.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Runtime {
namespace {

TEST(Console, CaptureCollectsEntriesWithTheirStackTraceSetting) {
    ConsoleCapture capture;
    Console::SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
    Console::Log("hello");
    Console::LogWarning("careful");
    Console::LogException(std::make_exception_ptr(TimeoutException()));

    const std::vector<ConsoleEntry> expected = {
        {LogType::Log, "hello", true},
        {LogType::Warning, "careful", false},
        {LogType::Exception, "System.TimeoutException: The operation has timed out.", true},
    };
    EXPECT_EQ(capture.Entries(), expected);
}

TEST(Console, NestedCapturesRestoreOuterCaptureAndSettings) {
    ConsoleCapture outer;
    {
        ConsoleCapture inner;
        Console::SetStackTraceLogType(LogType::Error, StackTraceLogType::None);
        Console::LogError("inner");
        EXPECT_EQ(inner.Messages(), std::vector<std::string>{"inner"});
    }
    Console::LogError("outer");
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_TRUE(outer.Entries()[0].withStackTrace);
}

}  // namespace
}  // namespace Runtime
