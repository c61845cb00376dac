#pragma once

// The upgrade screen in the headless run: the town hall's screen opens on the started island,
// its element buys one level (the player is given the price first) and the log shows what the
// requirements took and the level the town hall reached.

namespace Game {

// On the started island "Level", after the scripted upgrade placed the island's controller.
// False (logged) when the screen did not open or no level was applied.
bool PlayScriptedUpgradeScreen();

}  // namespace Game
