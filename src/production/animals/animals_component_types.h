#pragma once

namespace Game {

// Registers the animals' and farms' component types (animals, their zones and factories, farm
// animals and their growth, farms and points, the hero's catcher and its views, the delivery
// receivers and the buildings' companions), so that scene and prefab files can name them.
void RegisterAnimalsComponentTypes();

// The registrations of each file's components, which RegisterAnimalsComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions.
void RegisterAiAnimalComponentTypes();
void RegisterFarmAnimalComponentTypes();
void RegisterFarmsComponentTypes();
void RegisterAnimalCatchingComponentTypes();
void RegisterAnimalReceiversComponentTypes();
void RegisterFactoryCompanionsComponentTypes();
void RegisterResourceProcessingFarmComponentTypes();
void RegisterHuntingPlaceComponentTypes();

}  // namespace Game
