#pragma once

namespace Game {

// The component types of the levels' enemies, for scenes and prefabs.
void RegisterEnemyComponentTypes();

}  // namespace Game
