#pragma once

namespace Game {

// Registers the animals' and farms' component types (animals, their zones and factories, farm
// animals and their growth, farms and points, the hero's catcher and its views, the delivery
// receivers and the buildings' companions), so that scene and prefab files can name them.
void RegisterAnimalsComponentTypes();

}  // namespace Game
