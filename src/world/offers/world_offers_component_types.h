#pragma once

namespace Game {

// Registers the component types of the world offers (the offer pickups, their factory and
// actions, the static offer stands with the tool stand's popup, the animal-form offer
// controllers), so that scene and prefab files can name them and
// live copies can be made.
void RegisterWorldOffersComponentTypes();

}  // namespace Game
