#pragma once

namespace Game {

// Registers the component types of the world offers (the offer pickups, their factory and
// actions, the static offer stands with the tool stand's popup, the animal-form offer
// controllers), so that scene and prefab files can name them and
// live copies can be made.
void RegisterWorldOffersComponentTypes();

// The registrations of each file's components, which RegisterWorldOffersComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions. A
// file whose components the list registers in two runs has a function for each, so that the order
// of registration stays the list's.
void RegisterOfferResourceComponentTypes();
void RegisterChestOfferActionsComponentTypes();
void RegisterStaticOffersComponentTypes();
void RegisterStaticToolOfferPopupComponentTypes();
void RegisterLevelIntroAnimalOfferComponentTypes();
void RegisterResourceOffersComponentTypes();
void RegisterPlayerAnimalFormComponentTypes();

}  // namespace Game
