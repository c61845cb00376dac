#pragma once

namespace Game {

// Registers the component types of buildings and skipping time, so that scene and prefab files
// can name them and the pooled widgets can be copied.
void RegisterBuildingsComponentTypes();

}  // namespace Game
