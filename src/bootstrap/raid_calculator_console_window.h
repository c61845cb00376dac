#pragma once

// The console window "Raid Calculator": "Iterations", "Common Glyphs Count" and "Special Glyphs
// Count", and "Recalculate", which plays that many raid dungeons in simulation (raid_calculator.h)
// from the save's arena level index and hero XP and hands the outcome to the save: the XP (a new
// hero level shows its level-up screen), the arena level index, every resource counted (zero
// counts too) into the player's storage and each dropped item at its lowest rarity and level 1,
// all with the placement "raid_calculator". Each press starts again from the save's values.

#include <memory>

#include "bootstrap/raid_calculator.h"
#include "devconsole/custom_console_window.h"

namespace Halden::DevConsole {
class IntInputField;
}

namespace Game {

class RaidCalculatorConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    static constexpr const char* Placement = "raid_calculator";

    RaidCalculatorConsoleWindow();

    const RaidCalculator& Calculator() const { return _raidCalculator; }

private:
    void Recalculate();

    std::shared_ptr<Halden::DevConsole::IntInputField> _iterations;
    std::shared_ptr<Halden::DevConsole::IntInputField> _commonGlyphsCount;
    std::shared_ptr<Halden::DevConsole::IntInputField> _specialGlyphsCount;
    RaidCalculator _raidCalculator;
};

}  // namespace Game
