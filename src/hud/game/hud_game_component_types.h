#pragma once

namespace Game {

// The component types of the game HUD's widgets that scenes and prefabs name.
void RegisterHudGameComponentTypes();

}  // namespace Game
