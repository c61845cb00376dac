#pragma once

// The island's building site in the headless run: the hero carries wood to the receiver of a
// house and buys it; the resources fly with the world's pickups.

namespace Game {

// On the started island "Level": the house's receiver, paid by the hero when not bought yet.
// False on another level, and (logged) without a hero.
bool PlayScriptedBuildingSite();

}  // namespace Game
