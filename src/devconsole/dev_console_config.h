#pragma once

// What the console is built with: the drawing order of its canvas above the game's UI and the
// triggers that open and close it (DevConsole::Init gives the defaults when none are given:
// Ctrl+D, a three-finger tap and the overlay button). ShowFpsMonitor and ShowConsoleButton are kept
// for callers; the console does not read them.

#include <memory>
#include <vector>

#include "devconsole/console_contracts.h"

namespace Halden::DevConsole {

struct CanvasSettings {
    int SortingOrder = 10;
};

struct DevConsoleConfig {
    CanvasSettings Canvas;
    std::vector<std::shared_ptr<IDevConsoleTrigger>> ConsoleTriggers;
    bool ShowFpsMonitor = true;
    bool ShowConsoleButton = true;
};

}  // namespace Halden::DevConsole
