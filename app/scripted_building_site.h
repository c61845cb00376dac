#pragma once

// The island's building site in the headless run: the hero carries wood to the receiver of a
// house and buys it. The runner's production services fly the resources with the world's
// pickups and print the analytics events the purchase reports.

namespace Game {

// The production services of the run; before the first scene loads.
void InstallScriptedBuildingSite();

// On the started island "Level": the house's receiver, paid by the hero when not bought yet.
// False on another level, and (logged) without a hero.
bool PlayScriptedBuildingSite();

}  // namespace Game
