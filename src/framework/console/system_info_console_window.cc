/*
 * Fills the "Info" window and its plain-text report side by side, so that both list the same facts
 * in the same order. The constructor runs through the sections once, and AddHeader and AddRecord
 * each append to the report and add widgets in the same call. The advertising identifier is the
 * one value that may come later: its row and a placeholder line are made first, and the answer
 * then fills in both. "Copy All" reads the report when pressed, so it copies whatever is known by
 * then.
 */
#include "framework/console/system_info_console_window.h"

#include <cstdlib>
#include <optional>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "host/framework/build_info.h"
#include "platform/engine/application_info.h"
#include "platform/engine/color.h"
#include "platform/engine/system_info.h"
#include "platform/engine/ui/text_anchor.h"

namespace Loomwork {

namespace Console = Halden::DevConsole;

namespace {

// One width for all keys, so the values beside them line up in a column.
constexpr float kKeyWidth = 250;

// The shader level in tenths with a dot, whatever the culture: 45 is "4.5".
std::string ShaderLevelText(int level) {
    // The remainder takes the sign of the level, so it is made positive here: -45 gives -4 and 5,
    // which reads "-4.5".
    const int tenths = std::abs(level % 10);
    // Between -9 and -1 the division yields 0 and drops the sign, so it is added by hand: -5
    // becomes "-0.5".
    return (level < 0 && level > -10 ? "-" : "") + std::to_string(level / 10) + "."
           + std::to_string(tenths);
}

std::shared_ptr<Console::ConsoleText> AddKey(Console::IConsoleContainerWidget& row,
                                             const std::string& key) {
    auto text = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleTextExtensions::AddText(row, key), kKeyWidth);
    text->SetTextAlignment(Engine::UI::TextAnchor::MiddleRight)
        .SetColor(Engine::Color(189.0f / 255, 189.0f / 255, 1, 1));
    return text;
}

// The value text, also in place of the report's placeholder.
void ShowAdvertisingIdentifier(Console::ConsoleText& text, std::string& report,
                               const std::string& value) {
    text.SetText(value);
    const std::string placeholder = SystemInfoConsoleWindow::AdvertisingIdentifierPlaceholder;
    // Replacing the placeholder uses it up. If it is no longer there, the report stays as it is
    // and only the text changes.
    if (const std::string::size_type at = report.find(placeholder); at != std::string::npos) {
        report.replace(at, placeholder.size(), value);
    }
}

}  // namespace

SystemInfoConsoleWindow::SystemInfoConsoleWindow() {
    SetCaption("Info");
    using Engine::SystemInfo;
    AddHeader("Project");
    const std::optional<Version> version = BuildInfo::Version();
    // A build without a version passes an empty string, which AddRecord leaves out.
    AddRecord("Version:", version ? version->ToString() : std::string());
    AddRecord("App id:", Engine::ApplicationInfo::Identifier());
    AddRecord("Commit id:", BuildInfo::CommitId());
    AddRecord("Engine version:", Engine::ApplicationInfo::EngineVersion());
    AddHeader("Device");
    AddRecord("Name:", SystemInfo::DeviceName());
    AddRecord("Type:", SystemInfo::DeviceType());
    AddRecord("Model:", SystemInfo::DeviceModel());
    AddRecord("OS:", SystemInfo::OperatingSystem());
    // Numbers turned into text are never empty, so these records are always listed, even when the
    // value is 0.
    AddRecord("RAM:", std::to_string(SystemInfo::SystemMemorySize()));
    AddHeader("CPU");
    AddRecord("Type:", SystemInfo::ProcessorType());
    AddRecord("Cores:", std::to_string(SystemInfo::ProcessorCount()));
    AddRecord("Frequency:", std::to_string(SystemInfo::ProcessorFrequency()));
    AddHeader("GPU");
    AddRecord("Vendor:", SystemInfo::GraphicsDeviceVendor());
    AddRecord("Graphics API:", SystemInfo::GraphicsDeviceVersion());
    AddRecord("VRAM:", std::to_string(SystemInfo::GraphicsMemorySize()));
    AddRecord("Multithreaded rendering:", SystemInfo::GraphicsMultiThreaded() ? "True" : "False");
    AddRecord("Shader level:", ShaderLevelText(SystemInfo::GraphicsShaderLevel()));
    AddHeader("Other");
    // Has to follow the "Other" header directly, since it writes its line at the current end of
    // the report.
    AddAdvertisingIdentifier();
    Console::SplitterExtensions::AddSplitter(*this);
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*row, "Copy All"), 200)
        ->AddClickHandler(
            [this](Console::ConsoleButton&) { Console::ConsoleUtils::SetClipboard(*_report); });
}

const std::string& SystemInfoConsoleWindow::AdvertisingIdentifier() const {
    // Besides an identifier this can be "Requesting...", "Failed to request" or "Not supported".
    // The text exists from the constructor on.
    return _advertisingIdentifier->Text();
}

void SystemInfoConsoleWindow::AddHeader(const std::string& title) {
    // An empty report marks the first section, which gets neither splitter nor blank line. Later
    // on the report already ends in a newline, so one more makes the empty line.
    if (!_report->empty()) {
        Console::SplitterExtensions::AddSplitter(*this);
        *_report += '\n';
    }
    Console::ConsoleTextExtensions::AddText(*this, title);
    *_report += title + '\n';
}

void SystemInfoConsoleWindow::AddRecord(const std::string& key, const std::string& value) {
    // Returns before either side is touched, so window and report cannot differ over a missing
    // value.
    if (value.empty()) {
        return;
    }
    *_report += "    " + key + " " + value + '\n';
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    AddKey(*row, key);
    Console::ConsoleTextExtensions::AddText(*row, value);
}

void SystemInfoConsoleWindow::AddAdvertisingIdentifier() {
    *_report += std::string("    IDFA: ") + AdvertisingIdentifierPlaceholder + '\n';
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    AddKey(*row, "IDFA");
    _advertisingIdentifier = Console::LayoutWidthApiExtensions::SetFlexibleWidth(
        Console::ConsoleTextExtensions::AddText(*row, "Requesting..."), 1);
    _copyAdvertisingIdentifier = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*row, "Copy"), 150);
    // Disabled before the request is made. Done afterwards, it would undo the enabling by an
    // answer that came during the call.
    _copyAdvertisingIdentifier->SetInteractable(false);
    _copyAdvertisingIdentifier->AddClickHandler(
        [text = _advertisingIdentifier](Console::ConsoleButton&) {
            Console::ConsoleUtils::SetClipboard(text->Text());
        });
    // The callback owns the text, the button and the report and does not capture the window, so a
    // late answer still has valid objects to write to. The placeholder line is already in the
    // report at this point. Of the answer's three arguments only the identifier counts: an empty
    // one is a failure whatever the other two say.
    const bool requested = Engine::SystemInfo::RequestAdvertisingIdentifierAsync(
        [text = _advertisingIdentifier, copy = _copyAdvertisingIdentifier,
         report = _report](const std::string& identifier, bool, const std::string&) {
            copy->SetInteractable(!identifier.empty());
            ShowAdvertisingIdentifier(*text, *report,
                                      identifier.empty() ? "Failed to request" : identifier);
        });
    // The request was not started, so the outcome is shown at once and the copy button stays
    // disabled.
    if (!requested) {
        ShowAdvertisingIdentifier(*_advertisingIdentifier, *_report, "Not supported");
    }
}

std::shared_ptr<SystemInfoConsoleWindow> SystemInfoConsoleWindowExtensions::AddSystemInfoWindow(
    Console::IConsoleContainerWidget& container) {
    // The window is completely filled, and its identifier requested, before the container gets it.
    auto window = std::make_shared<SystemInfoConsoleWindow>();
    container.AddWidget(window);
    return window;
}

}  // namespace Loomwork
