#pragma once

namespace Game {

// The component types of the HUD's effects that scenes and prefabs name.
void RegisterHudEffectsComponentTypes();

}  // namespace Game
