#pragma once

namespace Game {

// The dungeon selection's components, for its scene.
void RegisterDungeonsComponentTypes();

}  // namespace Game
