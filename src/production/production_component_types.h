#pragma once

namespace Game {

// Registers resource production's component types, so that scene and prefab files can name
// them and live copies can be made.
void RegisterProductionComponentTypes();

}  // namespace Game
