#pragma once

// The console window "Game Events": pass points for the running live event, its per-day data
// reset, the wipe of every stored event record, and the dates' developer override. With "Debug"
// on, "Modify Event" removes the running event and reschedules the chosen one of the settings
// to start the given seconds from now and last the given seconds; the controller then updates
// its events against the override. The override lives in the controller's record of the save:
// the window shows it at every opening (the defaults, "Debug" off, the first event, 30 and 600,
// without one) and writes it through "Debug" and "Modify Event".
//
// Without a live-events controller the buttons and the switch do nothing but log the console's
// warning; "Modify Event" with no event chosen (an override naming an event the settings no
// longer hold) changes nothing.

#include <memory>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"

namespace Halden::DevConsole {
class ConsoleToggle;
class ConsoleVertictalLayout;
class IntInputField;
class StringDropdown;
}  // namespace Halden::DevConsole

namespace Game {

class GameEventsConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                      public Halden::DevConsole::IConsoleOpeningHandler {
public:
    static constexpr int DefaultStartOffset = 30;
    static constexpr int DefaultDuration = 600;

    GameEventsConsoleWindow();

    void OnConsoleOpening() override;

private:
    // None when the settings hold no event.
    void SelectFirstEvent();
    void OnDebugToggleValueChanged(bool on);
    void OnModifyEventClicked();

    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _debugToggle;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _debugGroup;
    std::shared_ptr<Halden::DevConsole::StringDropdown> _eventIds;
    std::shared_ptr<Halden::DevConsole::IntInputField> _eventStartOffset;
    std::shared_ptr<Halden::DevConsole::IntInputField> _eventDuration;
};

}  // namespace Game
