#pragma once

namespace Game {

// The registrations of the offers' controllers, each in the file that defines them, which the
// lists of the areas whose scenes carry them call (RegisterEquipmentComponentTypes(),
// RegisterWorldOffersComponentTypes()).
void RegisterBackpackOfferControllersComponentTypes();
void RegisterAnimalFormOfferControllersComponentTypes();

}  // namespace Game
