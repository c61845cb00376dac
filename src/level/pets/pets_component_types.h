#pragma once

namespace Game {

// Registers the component types of the pets (models and their factory, the rider and its enemy
// sensor, the pet offers, spawn points and their triggers, the pet pickup, the pet stall, the
// event-pass locker and its trigger), so that scene and prefab files can name them and live
// copies can be made.
void RegisterPetsComponentTypes();

// The registrations of each file's components, which RegisterPetsComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions.
void RegisterCharacterPetComponentTypes();
void RegisterMountStepsInvokerComponentTypes();
void RegisterCharacterPetControllerComponentTypes();
void RegisterCharacterPetOffersComponentTypes();
void RegisterCharacterPetSpawnPointComponentTypes();
void RegisterCharacterPetResourceComponentTypes();
void RegisterPetStallComponentTypes();
void RegisterCharacterPetEventPassLockerComponentTypes();
void RegisterIntroPetComponentTypes();

}  // namespace Game
