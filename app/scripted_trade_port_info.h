#pragma once

// The trade port's information screen in the headless run: the port opens it after its first
// ship has sailed in, and the scripted player taps its next button.

namespace Game {

// Adds the screen's scene (a shade, a panel and the next button).
void InstallScriptedTradePortInfoScreen();

// Waits for the information screen the port opened, taps next and waits until it has closed,
// printing both and whether the save now counts it as shown. False (logged) when no screen
// opened or it did not close.
bool TapThroughScriptedTradePortInfoScreen();

}  // namespace Game
