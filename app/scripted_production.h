#pragma once

// The island's production in the headless run: a sawmill that turns delivered wood into planks
// over frames and a stone mine beside it. Both are the game's own components over the save's
// storages and timers, so a later run (with --away, the time away) finds the batches and the
// stone that the time away credits.

namespace Game {

// On the started island "Level" : enables the
// sawmill and the mine (printing what the time away credited), delivers wood and runs frames
// until the sawmill made two planks, printing its output. False on another level, and (logged)
// without a save or when the sawmill made nothing.
bool PlayScriptedProduction();

}  // namespace Game
