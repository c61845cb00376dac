#pragma once

// Registers the themed stores' screens and their parts with the scene files' component types.

namespace Game {

void RegisterThemedStoreScreensComponentTypes();

}  // namespace Game
