/*
 * Checks the logger through a console capture: first the type and text of the entry for each
 * level, then the colour of a debug entry. The capture must exist before the calls it is meant to
 * record.
 */
#include "hud/dev_logger.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Sunmeadow::Utils {
namespace {

class DevLoggerTest : public Engine::Testing::SceneTest, public ::testing::Test {};

TEST_F(DevLoggerTest, EachLevelWritesItsPrefixedEntryAndDebugWritesNothing) {
    Runtime::ConsoleCapture console;
    DevLogger::LogDebug("hidden");
    DevLogger::LogInfo("cart loaded");
    DevLogger::Warn("cart slow");
    DevLogger::LogError("cart lost");
    DevLogger::LogCritical("cart gone");
    DevLogger::Write(DevLogger::LogLevel::None, "nothing");
    // Six calls give four entries, because LogDebug and the None level add nothing. The third
    // value of an entry is not compared below.
    const std::vector<Runtime::ConsoleEntry> expected = {
        {Runtime::LogType::Log, "[Info] cart loaded", false},
        {Runtime::LogType::Warning, "[Warning] cart slow", false},
        {Runtime::LogType::Error, "[Error] cart lost", false},
        {Runtime::LogType::Error, "[Critical] cart gone", false}};
    // Stops the test on a wrong count, since the loop indexes the captured entries by the expected
    // size.
    ASSERT_EQ(console.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(console.Entries()[i].type, expected[i].type);
        EXPECT_EQ(console.Entries()[i].message, expected[i].message);
    }
}

TEST_F(DevLoggerTest, TheDebugColourDefaultsToCyanAndColoursADebugEntry) {
    // Holds only while no colour has been kept and the preference is unset, so it must come before
    // SetDebugColor.
    EXPECT_EQ(DevLogger::DebugColor(), "#00FFFF");
    Runtime::ConsoleCapture console;
    DevLogger::Write(DevLogger::LogLevel::Debug, "step");
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].message, "<color=#00FFFF>[DEBUG]</color> step");
    DevLogger::SetDebugColor("#FF0000");
    EXPECT_EQ(DevLogger::DebugColor(), "#FF0000");
}

}  // namespace
}  // namespace Sunmeadow::Utils
