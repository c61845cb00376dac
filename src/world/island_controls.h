#pragma once

// The player's controls on the island, taken away and given back by the scripted scenes (cut
// scenes, the crystal portal's flight): the HUD's game group and the island session's canvases
// fade to a value over 0.1 s, and the on-screen stick works only while that value is above 0.

namespace Game {

void ShowIslandControls(float value);

}  // namespace Game
