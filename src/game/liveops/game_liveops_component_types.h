#pragma once

namespace Game {

// The component types of the game's live-ops screens and buttons, for the shipped scenes.
void RegisterGameLiveopsComponentTypes();

}  // namespace Game
