#pragma once

// Pickups in the headless run: the island drops a set of wood pickups beside the hero, who picks
// them up through a pick-up zone of its collector, and the run prints the player's wood before
// and after.

namespace Game {

// On the started island "Level": the drop and its collection. False on another level, and
// (logged) without a hero or when the hero does not take the whole set.
bool PlayScriptedPickups();

}  // namespace Game
