#pragma once

// The farm pass screen in the headless run (--pass-screen): after the start-up the built-in
// pass's season is brought up to date, its screen opens over the day's pass missions and prints
// the season's stage and points, each stage's rewards with their states, the bonus chest and the
// rewards that can be claimed now, then closes through its back button. Nothing is claimed.

namespace Game {

// False (logged) without a save or a farm pass, or when the screen does not open or close.
bool PlayScriptedPassScreen();

}  // namespace Game
