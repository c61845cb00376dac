#pragma once

namespace Game {

// The component types of the diving corner (the vehicle, its pier, controls and the underwater
// character), for scene files.
void RegisterDivingComponentTypes();

}  // namespace Game
