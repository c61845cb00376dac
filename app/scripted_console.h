#pragma once

// The scripted player's look at the developer console: prints whether the game has one, whether
// it is open, which page shows, and each window with its rows as a player would read them
// ("Console: <text>.") with the game's time scale, and its taps on the console's toolbar and in its
// lists.

#include <functional>
#include <string>

namespace Game {

void LookAtDevConsole();

// Taps the centre of the toolbar button whose top text is `text`, as a finger does: the topmost
// graphic there takes the tap (the button only while the console is open and nothing covers it),
// and the line printed names what took it. False, with an error line, when there is no such
// button.
bool PressDevConsoleToolbar(const std::string& text);

// Taps, the same way, the console dashboard's own button that reads `label` (the arrows "<" and
// ">", the close buttons "Close" and "X"). False, with an error line, when there is none.
bool TapDevConsoleButton(const std::string& label);

// The row `row` of the open console's window `window` is a titled property row or a section (from
// its title line or titled row to the next title); the window's caption names the whole window.
//
// Taps the row's dropdown or selection (the first list offering `item`, else the first list),
// lets `runFrame` play a frame, prints the list as it shows, then taps the item whose text is
// `item`. False, with an error line, when any of them is not there.
bool PickInDevConsole(const std::string& window, const std::string& row, const std::string& item,
                      const std::function<void()>& runFrame);

// Taps the row's button whose text is `button`.
bool PressInDevConsole(const std::string& window, const std::string& row,
                       const std::string& button);

// Taps the row's first switch, as the player's tap flips it.
bool FlipInDevConsole(const std::string& window, const std::string& row);

// Types `text` over the row's first input field and leaves it (an empty text empties it); a
// float slider's handle is dragged to the value `text` reads instead.
bool TypeInDevConsole(const std::string& window, const std::string& row, const std::string& text);

// Swipes the open console's pages a short way, one page on (`left`) or back, as a finger
// does; the pages glide there over the next frames.
bool SwipeDevConsole(bool left);

}  // namespace Game
