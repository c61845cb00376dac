/*
 * Exercises the system information window inside a console that is built anew for both tests.
 * Build creates one page with the window on it and lets the test add sections and records before
 * the console initializes. The tests then read the window back as section names, as rows turned
 * into strings, and as the text report. The second test also opens the console, presses copy
 * buttons and compares the clipboard with that report.
 */
#include "devconsole/system_info_window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_page.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "platform/engine/system_info.h"

namespace Halden::DevConsole {
namespace {

// `_console` is null until Build has run, so a test calls Build first. As a member, it keeps the
// console until the test ends, and the second test opens it after Build has returned.
class SystemInfoWindowTest : public Testing::ConsoleTest {
protected:
    // A console whose one page holds the window; `before` runs before the console initializes.
    std::shared_ptr<SystemInfoWindow>
    Build(const std::function<void(SystemInfoWindow&)>& before = nullptr) {
        // Filled inside the callback, which captures it and `before` by reference. The callback
        // therefore has to run before this method returns.
        std::shared_ptr<SystemInfoWindow> window;
        _console = std::make_shared<Testing::BuiltConsole>([&](IDevConsoleDesigner& console) {
            auto page = ConsolePageExtensions::AddPage(console, "", true);
            window = SystemInfoWindowExtensions::AddSystemInfoWindow(*page);
            if (before) {
                before(*window);
            }
        });
        _console->Build({std::make_shared<Testing::NoTrigger>()});
        return window;
    }

    static std::vector<std::string> Names(const SystemInfoWindow& window) {
        std::vector<std::string> names;
        for (const auto& section : window.Sections()) {
            names.push_back(section->Name());
        }
        return names;
    }

    // The texts and buttons of the window's rows, one string per row.
    static std::vector<std::string> Rows(const SystemInfoWindow& window) {
        std::vector<std::string> rows;
        for (const auto& widget : window.Widgets()) {
            // A null result means the widget is not a row. Such a widget is listed as "space" for
            // a ConsoleSpace and as "line" for whatever else it may be.
            const auto* row = dynamic_cast<const ConsoleHorizontalLayout*>(widget.get());
            if (row == nullptr) {
                rows.push_back(dynamic_cast<const ConsoleSpace*>(widget.get()) ? "space" : "line");
                continue;
            }
            std::string shown;
            for (const auto& each : row->Widgets()) {
                // Texts are joined by one space, while a button brings its own leading space even
                // when nothing stands before it. A button that cannot be pressed gets " off" after
                // its bracket, and other kinds of widget leave no trace in the string.
                if (const auto* text = dynamic_cast<const ConsoleText*>(each.get())) {
                    shown += (shown.empty() ? "" : " ") + text->Text();
                } else if (const auto* button = dynamic_cast<const ConsoleButton*>(each.get())) {
                    shown += " [" + button->Text() + (button->Interactable() ? "]" : "] off");
                }
            }
            rows.push_back(shown);
        }
        return rows;
    }

    std::shared_ptr<Testing::BuiltConsole> _console;
};

TEST_F(SystemInfoWindowTest, AnAddedSectionShowsBeforeMiscAndNamesCompareAsTheyShould) {
    // Set before the window is built; the last GPU record is expected to show this level as "4.5".
    Engine::SystemInfo::SetGraphicsShaderLevel(45);
    const auto window = Build([](SystemInfoWindow& window) {
        window.AddSection("Extra")->AddRecord("Empty", "");
        auto project = window.GetOrAddSection("Project");
        // Record names are matched without regard to case, so "version" takes over the record
        // "Version". Section names are matched exactly, which is why the two lookups of "project"
        // below find nothing.
        project->AddOrReplaceRecord("version", "9.9");
        EXPECT_EQ(window.GetSection("project"), nullptr);
        EXPECT_EQ(window.IndexOfSection("project"), -1);
    });
    // "Extra" was the first section the callback added, yet it is listed after "GPU": the order
    // does not simply follow the order of the calls.
    EXPECT_EQ(Names(*window),
              (std::vector<std::string>{"Project", "Device", "CPU", "GPU", "Extra", "Misc"}));
    const auto& project = window->GetSection("Project")->Records();
    // Stops the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(project.size(), 3u);
    EXPECT_EQ(project[0]->Name(), "version");  // in the place of "Version"
    EXPECT_EQ(project[0]->Value(), "9.9");
    EXPECT_EQ(window->GetSection("GPU")->Records().back()->Value(), "4.5");

    const std::vector<std::string> rows = Rows(*window);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Project [Copy]");  // the first header straight after the caption
    EXPECT_EQ(rows[1], "version: 9.9");
    // The empty record has no row; its header is the last before Misc's.
    ASSERT_GE(rows.size(), 9u);
    // Going back nine from the end is only defined with at least nine rows, hence the assertion
    // before it.
    const std::vector<std::string> tail(rows.end() - 9, rows.end());
    // The IDFA row's button is off, as there is no value to copy. The last row begins with a space
    // because it holds a button and no text.
    EXPECT_EQ(tail, (std::vector<std::string>{"space", "line", "Extra [Copy]", "space", "line",
                                              "Misc [Copy]", "IDFA: Not supported [Copy] off",
                                              "line", " [Copy All]"}));
}

TEST_F(SystemInfoWindowTest, TheReportsListEveryRecordAndTheButtonsCopyThem) {
    const auto window = Build([](SystemInfoWindow& window) {
        window.GetOrAddSection("Project")->AddRecord("Empty", "");
    });
    // Taken before the console opens and compared with the clipboard at the end, so the steps
    // between must not change any record.
    const std::string report = window->CreateReport();
    // The report keeps a record with an empty value, unlike the rows, which leave it out.
    EXPECT_NE(report.find("Empty: \n"), std::string::npos);
    // A title is underlined with as many '=' as it has letters, three for "GPU" and four for
    // "Misc", and a blank line parts it from the section before.
    EXPECT_NE(report.find("\n\nGPU\n===\nVendor: "), std::string::npos);
    EXPECT_TRUE(report.ends_with("\n\nMisc\n====\nIDFA: Not supported\n")) << report;
    EXPECT_TRUE(report.starts_with("Project\n=======\nVersion: ")) << report;

    // The "Copy" of the GPU header and the window's "Copy All", on the open console.
    _console->Open();
    StepFrame();
    const auto& widgets = window->Widgets();
    for (const auto& widget : widgets) {
        const auto* row = dynamic_cast<const ConsoleHorizontalLayout*>(widget.get());
        if (row == nullptr || row->Widgets().empty()) {
            continue;
        }
        // The header row is known by its first widget, a text that reads exactly "GPU". Rows that
        // start with something else give null here and are passed over. The cast to a reference
        // below throws if the row's last widget is not a button.
        const auto* title = dynamic_cast<const ConsoleText*>(row->Widgets().front().get());
        if (title != nullptr && title->Text() == "GPU") {
            dynamic_cast<ConsoleButton&>(*row->Widgets().back()).Press();
        }
    }
    EXPECT_TRUE(ConsoleUtils::Clipboard().starts_with("GPU\n===\nVendor: "));
    // "Misc" is in the full report, so its absence shows that the header's button copied its own
    // section alone.
    EXPECT_EQ(ConsoleUtils::Clipboard().find("Misc"), std::string::npos);
    const auto* copyAll = dynamic_cast<const ConsoleHorizontalLayout*>(widgets.back().get());
    ASSERT_NE(copyAll, nullptr);
    dynamic_cast<ConsoleButton&>(*copyAll->Widgets().back()).Press();
    EXPECT_EQ(ConsoleUtils::Clipboard(), report);
}

}  // namespace
}  // namespace Halden::DevConsole
