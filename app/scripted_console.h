#pragma once

// The scripted player's look at the developer console: prints whether the game has one, whether
// it is open, which page shows, and each window with its rows as a player would read them
// ("Console: <text>."), and its taps on the console's toolbar.

#include <string>

namespace Game {

void LookAtDevConsole();

// Clicks the toolbar button whose top text is `text`, as the player's tap does: it takes the
// click only while the console is open. False, with an error line, when there is no such button.
bool PressDevConsoleToolbar(const std::string& text);

}  // namespace Game
