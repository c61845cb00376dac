#pragma once

// The scripted player's look at the developer console: prints whether the game has one, whether
// it is open, which page shows, and each window with its rows as a player would read them
// ("Console: <text>.").

namespace Game {

void LookAtDevConsole();

}  // namespace Game
