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

}  // namespace Game
