#pragma once

namespace Game {

// The component types of the island HUD's buttons and counters and of the UI effects they use,
// that scenes and prefabs name.
void RegisterHudIslandComponentTypes();

}  // namespace Game
