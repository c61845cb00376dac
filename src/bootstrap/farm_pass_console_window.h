#pragma once

// The console window "Farm Pass": the farm pass's developer steps. "Next day" and "Next pass" end
// the pass day or the whole season early (an open farm pass screen closes first); the day's
// missions, listed at each opening, can be completed at once or moved on by the slider's amount
// (up to the chosen mission's target), an open farm pass screen showing the change. The opening
// also shows the season's start. Without a season, or without a chosen mission, the steps do
// nothing.

#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"

namespace Halden::DevConsole {
class ConsoleText;
class IntSlider;
class StringDropdown;
}  // namespace Halden::DevConsole

namespace Game {

class PassMissionHolder;

class FarmPassConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                    public Halden::DevConsole::IConsoleOpeningHandler {
public:
    FarmPassConsoleWindow();

    void OnConsoleOpening() override;

private:
    void OnMissionSelected();
    // The chosen mission of the day, none when it is gone.
    [[nodiscard]] PassMissionHolder* SelectedMission() const;
    // The mission's card on an open farm pass screen shows its progress again.
    void RefreshMissionView() const;

    std::shared_ptr<Halden::DevConsole::ConsoleText> _farmPassStartDate;
    std::shared_ptr<Halden::DevConsole::StringDropdown> _missionsDropdown;
    std::shared_ptr<Halden::DevConsole::IntSlider> _progressSlider;
    std::string _selectedMissionId;
};

}  // namespace Game
