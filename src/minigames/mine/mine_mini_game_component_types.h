#pragma once

namespace Game {

// The component types of the mine mini-game that scenes and prefabs name.
void RegisterMineMiniGameComponentTypes();

}  // namespace Game
