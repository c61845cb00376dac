#pragma once

namespace Game {

// Registers the gates', ship's, teleports' and event boat's scene components, so level scenes
// can name them.
void RegisterTravelComponentTypes();

}  // namespace Game
