#pragma once

// The island's settlement screens in the headless run: the library, whose floating button opens
// the gem mines' overview, and the trade port's upgrade place, which opens the port's upgrade
// screen. Screens of areas the runner does not build are printed as they are asked for.

namespace Game {

// The building screens of the run, which print every screen asked for; before the first scene
// loads.
void InstallScriptedGemsScreens();

// On the started island "Level": the hero walks into the library's zone and presses its button,
// then into the trade port's upgrade place and out again. False on another level, and (logged)
// without a hero.
bool PlayScriptedGemsScreens();

}  // namespace Game
