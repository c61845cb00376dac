#pragma once

namespace Game {

// The component types of the HUD's effects and of the time scale that scenes and prefabs name,
// and the time scale's battle-zone condition asset.
void RegisterHudEffectsComponentTypes();

}  // namespace Game
