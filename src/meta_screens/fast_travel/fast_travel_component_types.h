#pragma once

namespace Game {

// The fast-travel map's components, in the order the scenes may name them.
void RegisterFastTravelComponentTypes();

}  // namespace Game
