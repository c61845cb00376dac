#pragma once

// The console window "HomeDesign": home parts bought through the save ("Unlock All" every part
// of the settings in their order, "Unlock" the chosen one; a part already bought is skipped
// there), and the house's level: through the loaded scene's house when it stands (its upgrade
// and its reset, which also store the level), else on the save: "Upgrade House" one level up, up
// to the last level of the settings' home table when it has one, "Reset House Upgrade" back to 0.

#include <memory>

namespace Halden::DevConsole {
class ConsoleWindow;
}

namespace Game {

[[nodiscard]] std::shared_ptr<Halden::DevConsole::ConsoleWindow> MakeHomeDesignWindow();

// The level "Upgrade House" moves `level` to: one up, held at `lastLevel` when there is one
// (negative: no table), saturating.
[[nodiscard]] int NextHomeLevel(int level, int lastLevel);

}  // namespace Game
