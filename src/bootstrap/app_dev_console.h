#pragma once

// The game's developer console: the frame-rate meter (150 right of the left edge, 220 above the
// bottom), the engine-log page (errors shown) and the pages of windows it adds to the console
// framework. The console opens on the "General" page, so far holding the resources purse, the
// gameplay cheats and the haptic player; the next page holds the framework's windows (content
// delivery, proxy, support) and the last the system information with the game's build and device
// records; the game's own windows join them as their areas are built. Each window is built in its
// own guarded step: one that fails to build is logged and left out, and the console goes on.
//
// The console is there only in a development build whose development settings switch it on
// (ShouldBeEnabled); the runner's --build-configuration stamps the build configuration.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/dev_console.h"
#include "devconsole/dev_console_config.h"
#include "devconsole/system_info_window.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AppDevConsole final : public Halden::DevConsole::DevConsole {
public:
    // A development build with the console switched on in its development settings.
    static bool ShouldBeEnabled();

    // The game's triggers: Ctrl+D, a three-finger tap and the overlay button 100 left of the
    // right edge and 220 above the bottom. Runs when the game is composed, console or not.
    static void ConfigureDevConsole(Halden::DevConsole::DevConsoleConfig& config);

    // Adds the window `make` builds to `page`; a window that throws while it is built is logged
    // ("[Dev Console]: failed to build window {name}: {reason}") and left out.
    static void AddGuardedWindow(
        Halden::DevConsole::IConsoleContainerWidget& page, const std::string& name,
        const std::function<std::shared_ptr<Halden::DevConsole::IConsoleWidget>()>& make);

    // The system information window with the publisher SDK's version and device id, the build's
    // version and commit and the device's identifier.
    static std::shared_ptr<Halden::DevConsole::SystemInfoWindow> MakeSystemInfoWindow();

protected:
    void OnInitialize(Halden::DevConsole::IDevConsoleDesigner& console) override;
};

RUNTIME_TYPE_NAME(AppDevConsole, "Game.AppDevConsole")

}  // namespace Game
