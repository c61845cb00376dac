#pragma once

// The game's developer console: the frame-rate meter (150 right of the left edge, 220 above the
// bottom), the engine-log page (errors shown) and three pages of windows. The console opens on
// the "General" page: the general switches, the outlines switch, the resources purse, the time
// shift, the gameplay cheats, the live events' and the farm pass's tools, the raid calculator, the
// haptic player, the home's parts and level, and the haptic tuning. The next page holds the test
// saves and the services' windows (race, date-time, content delivery, proxy, game server, clan,
// cloud save, inboxes, requests, clan chat, tiers, offer wall, support, graphics, crash), the last
// the system information with the game's build and device records; windows of areas not built
// yet are left out. Each window is built in its own guarded step: one that fails to build is
// logged and left out, and the console goes on.
//
// While the console is open the game's time stands still (the time scale is 0; closing brings
// back the scale kept at the opening, whatever game code set meanwhile) and the back button
// closes it. The audio and vibration switches and the clock and mission read-outs are read
// again at every opening.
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

namespace Halden::DevConsole {
class ConsoleText;
class ConsoleWindow;
class ConsoleToggle;
}  // namespace Halden::DevConsole

namespace Loomwork {
class IBackButtonHandler;
class IBackButtonPressedEventArgs;
}  // namespace Loomwork

namespace Game {

class AppDevConsole final : public Halden::DevConsole::DevConsole {
public:
    AppDevConsole();
    ~AppDevConsole() override;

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

    // The current story mission's tracking id; "Undefined" without a current mission,
    // "Unavailable" without a missions manager.
    [[nodiscard]] static std::string CurrentMissionText();

    // Closes the console; the closing hook then runs as for any other way of closing.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args);

protected:
    void OnInitialize(Halden::DevConsole::IDevConsoleDesigner& console) override;
    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    std::shared_ptr<Halden::DevConsole::ConsoleWindow> MakeGeneralWindow();
    // The audio and vibration switches show the services' state (setting raises no change).
    void RefreshSwitches();

    float _cachedTimeScale = 1;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _enableMusic;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _enableSfx;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _enableVibro;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _utcTime;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _currentMission;
    // The console's place in the back-button chain while it is open.
    std::shared_ptr<Loomwork::IBackButtonHandler> _backButtonHandler;
};

RUNTIME_TYPE_NAME(AppDevConsole, "Game.AppDevConsole")

}  // namespace Game
