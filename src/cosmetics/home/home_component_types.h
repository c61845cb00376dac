#pragma once

namespace Game {

// The home's components: the purchase button, its factory and its money module; the farm
// house's screen, rows, tabs and zone.
void RegisterHomeComponentTypes();

}  // namespace Game
