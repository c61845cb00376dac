/*
 * Checks which log lines reach the SDK as events, once by level and once through a subclass's
 * filter. The tests start the SDK, log, and read the events back by the name given to the logger.
 */
#include "publisher/quill_kit_logger.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

class QuillKitLoggerTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(QuillKitLoggerTest, LinesAtItsLevelOrWorseGoOutWithTheLevelAndTheMessage) {
    Testing::StartQuillKit();
    QuillKitLogger logger("mail_service", Loomwork::Loggers::LogLevel::Error);
    using Loomwork::Loggers::LogLevel;
    // Runs from the most to the least severe level; the number in each message shows which lines
    // got through.
    for (const LogLevel level : {LogLevel::Exception, LogLevel::Error, LogLevel::Warning,
                                 LogLevel::Information, LogLevel::Debug}) {
        logger.Log(level, "line " + std::to_string(static_cast<int>(level)));
    }
    std::vector<std::string> sent;
    for (const Testing::NativeEvent& event : Testing::TrackedEvents("mail_service")) {
        sent.push_back(event.extra1 + " | " + event.extra2);
    }
    // Exception is 0 and Error is 1, so with Error as the limit both pass and the other three are
    // dropped.
    EXPECT_EQ(sent, (std::vector<std::string>{"Exception | line 0", "Error | line 1"}));
}

// A subclass narrows what goes out.
class QuietLogger final : public QuillKitLogger {
public:
    // Debug as the limit lets both lines of the test pass the level check, which leaves the filter
    // to decide.
    QuietLogger() : QuillKitLogger("quiet", Loomwork::Loggers::LogLevel::Debug) {}

protected:
    bool IsMessageAllowed(Loomwork::Loggers::LogLevel, const std::string& message) const override {
        return message != "noise";
    }
};

TEST_F(QuillKitLoggerTest, ASubclassFiltersMessages) {
    Testing::StartQuillKit();
    QuietLogger logger;
    logger.Log(Loomwork::Loggers::LogLevel::Error, "noise");
    logger.Log(Loomwork::Loggers::LogLevel::Error, "signal");
    const auto sent = Testing::TrackedEvents("quiet");
    // Both lines have the same level, so the missing one can only have been held back by its text.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].extra2, "signal");
}

}  // namespace
}  // namespace QuillKitInternal
