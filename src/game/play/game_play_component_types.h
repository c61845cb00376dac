#pragma once

namespace Game {

// Registers the component types of the game's play layer that data names (the session, its
// action queue and the HUD element queue on the "LevelCanvas" template).
void RegisterGamePlayComponentTypes();

}  // namespace Game
