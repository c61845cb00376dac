#pragma once

namespace Game {

// The component types of laying pieces (the hero's zone, the popup, its buttons and icons), for
// scene files.
void RegisterConstructionInstallComponentTypes();

}  // namespace Game
