#pragma once

// The shipped game as one composition: the component types its scenes and templates name, the
// island's answers to each seam, the UI's material shaders and the first scene with the screens
// it opens. The runner composes the game with it, and so do the tests of the shipped game, so
// that what they check is what ships.

namespace Game {

// Every component type of the shipped scenes and templates, for tests that load them with
// services of their own.
void RegisterShippedComponentTypes();

// The component types, the services (InstallShippedServices), the material shaders and the first
// scene ("Main"), whose bootstrap composes and starts the host as it wakes.
void ComposeShippedGame();

// Takes back what ComposeShippedGame registered for the process and a process reset keeps: the
// seams' answers and the hero button's backpacks. A test that composed the game calls it as it
// ends, so that the next one does not play against the island's services.
void WithdrawShippedGame();

}  // namespace Game
