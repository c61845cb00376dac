#pragma once

namespace Game {

// Registers the world layer's scene components, so level scenes and the HUD can name them.
void RegisterWorldComponentTypes();

// The registrations of each file's components, which RegisterWorldComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions.
void RegisterLocationComponentTypes();
void RegisterJoystickComponentTypes();
void RegisterPlayerTriggersComponentTypes();

}  // namespace Game
