#pragma once

namespace Game {

// Registers the component types of the game's play layer that data names (the session, its
// action queue and the HUD element queue on the "LevelCanvas" template).
void RegisterGamePlayComponentTypes();

// The registrations of each file's components, which RegisterGamePlayComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions.
void RegisterGameSessionComponentTypes();
void RegisterGameSessionActionSchedulerComponentTypes();
void RegisterElementsActionSchedulerComponentTypes();

}  // namespace Game
