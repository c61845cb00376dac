#pragma once

namespace Game {

// The component types of the island HUD's buttons and counters and of the HUD's effects, bars,
// counters and rich-text values, that scenes and prefabs name.
void RegisterHudIslandComponentTypes();

}  // namespace Game
