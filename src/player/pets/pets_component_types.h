#pragma once

namespace Game {

// Registers the component types of the pets (models and their factory, the rider and its enemy
// sensor, the pet offers, spawn points and their triggers, the pet pickup, the pet stall, the
// event-pass locker and its trigger), so that scene and prefab files can name them and live
// copies can be made.
void RegisterPetsComponentTypes();

}  // namespace Game
