/*
 * Checks what captures record and in which order receivers hear entries. Each test opens a capture
 * first, which keeps its entries off the standard streams and undoes changes to the stack-trace
 * settings at the end.
 */
#include "platform/runtime/console.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/log_message_received.h"

namespace Runtime {
namespace {

TEST(Console, CaptureCollectsEntriesWithTheirStackTraceSetting) {
    ConsoleCapture capture;
    Console::SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
    Console::Log("hello");
    Console::LogWarning("careful");
    // The expected text is the exception's type name followed by its default message.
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
        // Changed while the inner capture lives, so its destructor puts the old setting back; the
        // outer entry's flag proves it.
        Console::SetStackTraceLogType(LogType::Error, StackTraceLogType::None);
        Console::LogError("inner");
        EXPECT_EQ(inner.Messages(), std::vector<std::string>{"inner"});
    }
    Console::LogError("outer");
    // An assertion rather than an expectation, so the test stops before indexing an empty list.
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_TRUE(outer.Entries()[0].withStackTrace);
}

TEST(Console, ReceiversHearEveryEntryInOrderAndNeverFromInsideOne) {
    ConsoleCapture capture;
    std::vector<std::string> heard;
    // Declared after `heard`, so the subscription is destroyed first and cannot call into a dead
    // vector.
    ScopedSubscription receiver = LogMessageReceived().Subscribe([&](const std::string& message,
                                                                     const std::string& stackTrace,
                                                                     LogType type) {
        heard.push_back(std::to_string(static_cast<int>(type)) + " " + message + "|" + stackTrace);
        if (message == "first") {
            // Written while "first" is delivered: heard after it, not inside it.
            Console::LogWarning("from the receiver");
            heard.push_back("after the write");
        }
    });
    Console::Log("first");
    Console::LogError("second");
    // The digits are LogType values: 3 for Log, 2 for Warning, 0 for Error. "after the write"
    // comes before the nested warning because that Write only queued its entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"3 first|", "after the write",
                                               "2 from the receiver|", "0 second|"}));
    EXPECT_EQ(capture.Messages(),
              (std::vector<std::string>{"first", "from the receiver", "second"}));
    // Ends the subscription; later entries still reach the capture.
    receiver.Reset();
    Console::Log("unheard");
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace Runtime
