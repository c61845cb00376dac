#pragma once

// The pass screens in the headless run (--pass-screen): after the start-up the built-in farm
// pass's season is brought up to date, its screen opens over the day's pass missions and prints
// the season's stage and points, each stage's rewards with their states, the bonus chest and the
// rewards that can be claimed now, then closes through its back button. The built-in season
// pass's season follows, opened through the island session's services: its day, each tier's
// rewards with their states and what can be claimed, the unlock dialog's price for the next tier
// (closed unpaid), and the close through the back button, which the session hears of once.
// Nothing is claimed or bought.

namespace Game {

// False (logged) without a save or a pass of each kind, or when a screen does not open or close.
bool PlayScriptedPassScreen();

}  // namespace Game
