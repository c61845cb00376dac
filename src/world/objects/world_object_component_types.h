#pragma once

namespace Game {

// Registers the component types of the world's pickups and objects, so that scene and prefab
// files can name them and pooled copies can be made, and the built-in golden material.
void RegisterWorldObjectComponentTypes();

}  // namespace Game
