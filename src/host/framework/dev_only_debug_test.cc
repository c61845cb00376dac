/*
 * Writes one line of each kind under each build configuration and compares the whole console
 * output, so order, type and prefix are all checked.
 */
#include "host/framework/dev_only_debug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_settings.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

class DevOnlyDebugTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

// SetEnabled is not called here, so the build configuration alone decides what is written.
TEST_F(DevOnlyDebugTest, OnlyBuildsOtherThanReleaseWriteAndOnlyWarningsAndErrorsArePrefixed) {
    const std::string prefix(DevOnlyDebug::Prefix);
    // Guards the exact text: 14 characters of opening tag, 19 of bracketed label, 4 of separator
    // and 8 of closing tag make 45.
    ASSERT_EQ(prefix.size(), 45u);

    struct Case {
        BuildConfiguration configuration;
        std::vector<Runtime::ConsoleEntry> expected;
    };

    const std::vector<Runtime::ConsoleEntry> written = {
        {Runtime::LogType::Log, "info", false},
        {Runtime::LogType::Warning, prefix + "careful", false},
        {Runtime::LogType::Error, prefix + "broken", false},
    };
    const Case cases[] = {
        {BuildConfiguration::Release, {}},
        {BuildConfiguration::Staging, written},
        {BuildConfiguration::Development, written},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.configuration));
        LoomGameSettings<>::Instance()->SetBuildConfiguration(item.configuration);
        // A new capture for each configuration, so the lines of one row do not count in the next.
        Runtime::ConsoleCapture console;
        DevOnlyDebug::Log("info");
        DevOnlyDebug::LogWarning("careful");
        DevOnlyDebug::LogError("broken");
        std::vector<Runtime::ConsoleEntry> entries = console.Entries();
        for (auto& entry : entries) {
            // Entries are compared whole, so this flag is levelled to match the expected ones.
            entry.withStackTrace = false;  // stack traces follow their own settings
        }
        EXPECT_EQ(entries, item.expected);
    }
}

}  // namespace
}  // namespace Loomwork
