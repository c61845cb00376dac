#pragma once

namespace Game {

// Registers the component types of the pet screens and the pet card, so that scene files can
// name them.
void RegisterPetScreensComponentTypes();

// The registrations of each file's components, which RegisterPetScreensComponentTypes() calls in
// turn; each compiles in the file that defines its components.
void RegisterPetCardComponentTypes();
void RegisterPetVipScreenComponentTypes();
void RegisterPetStallScreenComponentTypes();
void RegisterPetEventLockedScreenComponentTypes();

}  // namespace Game
