#pragma once

// The framework's console window "Info": facts about the build and the device in sections
// (project, device, CPU, GPU, other) and a "Copy All" button that copies them as a plain-text
// report: each section's title on a line of its own, an empty line before every later title,
// and one line of four spaces, the record's name, a space and its value for each record. A
// record whose value is empty is left out of window and report alike. The advertising
// identifier's line holds the placeholder "{IDFA}" until the platform's answer replaces it.
//
// The publisher SDK's version is not listed: the window looks for it in the game's own code,
// and the SDK's class is packaged apart from it.

#include <memory>
#include <string>

#include "devconsole/custom_console_window.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleText;
}  // namespace Halden::DevConsole

namespace Loomwork {

class SystemInfoConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    static constexpr const char* AdvertisingIdentifierPlaceholder = "{IDFA}";

    SystemInfoConsoleWindow();

    const std::string& Report() const { return *_report; }

    // The advertising identifier as the window shows it.
    const std::string& AdvertisingIdentifier() const;

private:
    void AddHeader(const std::string& title);
    void AddRecord(const std::string& key, const std::string& value);
    void AddAdvertisingIdentifier();

    // Shared with the identifier's answer, which may come after the window is gone.
    std::shared_ptr<std::string> _report = std::make_shared<std::string>();
    std::shared_ptr<Halden::DevConsole::ConsoleText> _advertisingIdentifier;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _copyAdvertisingIdentifier;
};

// Makes the window, adds it to `container` and hands it back.
class SystemInfoConsoleWindowExtensions {
public:
    SystemInfoConsoleWindowExtensions() = delete;

    static std::shared_ptr<SystemInfoConsoleWindow>
    AddSystemInfoWindow(Halden::DevConsole::IConsoleContainerWidget& container);
};

}  // namespace Loomwork
