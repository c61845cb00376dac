/*
 * Checks the Info window's report, its identifier text and what "Copy All" puts on the clipboard.
 * One test fixes a few engine values, builds the window and looks for the exact line layout. The
 * other captures the identifier callback, so it can examine the window both before and after the
 * answer.
 */
#include "framework/console/system_info_console_window.h"

#include <string>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "host/framework/build_info.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/system_info.h"

namespace Loomwork {
namespace {

namespace Console = Halden::DevConsole;

class SystemInfoConsoleWindowTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(SystemInfoConsoleWindowTest, TheReportHasIndentedRecordsUnderBlankLinedHeaders) {
    // Both values are set before the window is made, because its constructor reads them once.
    Engine::SystemInfo::SetGraphicsShaderLevel(45);
    BuildInfo::Edit().SetCommitId("");
    Console::ConsolePage page(false);
    const auto window = SystemInfoConsoleWindowExtensions::AddSystemInfoWindow(page);
    ASSERT_EQ(page.Widgets().size(), 1u);
    EXPECT_EQ(window->Caption(), "Info");
    const std::string& report = window->Report();
    EXPECT_TRUE(report.starts_with("Project\n    ")) << report;
    // The double newline is the end of the previous section's last record plus the empty line
    // before the header. Matching the first key as well shows that no gap follows the title.
    for (const char* part :
         {"\n\nDevice\n    Name: ", "\n\nCPU\n    Type: ", "\n\nGPU\n    Vendor: ",
          "    Shader level: 4.5\n", "    Multithreaded rendering: False\n"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part;
    }
    // The headless platform has no identifiers; an empty commit id leaves no record.
    EXPECT_TRUE(report.ends_with("\n\nOther\n    IDFA: Not supported\n")) << report;
    EXPECT_EQ(report.find("Commit id:"), std::string::npos);
    EXPECT_EQ(window->AdvertisingIdentifier(), "Not supported");
}

TEST_F(SystemInfoConsoleWindowTest, TheIdentifierReplacesThePlaceholderWhenItsAnswerComes) {
    struct Case {
        const char* name;
        std::string identifier;
        std::string shown;
        bool copyable;
    };

    for (const Case& c : {Case{"an identifier", "6d0f-41aa", "6d0f-41aa", true},
                          Case{"an empty answer", "", "Failed to request", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Engine::SystemInfo::AdvertisingIdentifierAnswer answer;
        // Keeps the callback instead of calling it and reports the request as started, so the
        // window stays at "Requesting..." until the test answers.
        Engine::SystemInfo::SetAdvertisingIdentifierSource(
            [&](const Engine::SystemInfo::AdvertisingIdentifierAnswer& later) {
                answer = later;
                return true;
            });
        const SystemInfoConsoleWindow window;
        EXPECT_EQ(window.AdvertisingIdentifier(), "Requesting...");
        // "Copy All" is the first widget of the window's last row. Adding anything after that row
        // would break this lookup.
        auto* copyAll = dynamic_cast<Console::ConsoleButton*>(
            dynamic_cast<const Console::IConsoleContainerWidget&>(*window.Widgets().back())
                .Widgets()
                .front()
                .get());
        ASSERT_NE(copyAll, nullptr);
        copyAll->Press();  // before the answer: the placeholder itself
        EXPECT_NE(Engine::Clipboard::Text().find("    IDFA: {IDFA}\n"), std::string::npos);

        ASSERT_TRUE(answer);
        // The flag is true in both cases, so the empty answer shows that the identifier alone
        // decides between success and failure.
        answer(c.identifier, true, "");
        EXPECT_EQ(window.AdvertisingIdentifier(), c.shown);
        EXPECT_TRUE(window.Report().ends_with("    IDFA: " + c.shown + "\n"));
        // The same button now copies the new value, because its handler reads the report at each
        // press.
        copyAll->Press();
        EXPECT_EQ(Engine::Clipboard::Text(), window.Report());
    }
}

}  // namespace
}  // namespace Loomwork
