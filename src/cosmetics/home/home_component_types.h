#pragma once

namespace Game {

// The home's components: the purchase button, its factory and its money module; the farm
// house's screen, rows, tabs and zone; the home's doors and its house on the island.
void RegisterHomeComponentTypes();

}  // namespace Game
