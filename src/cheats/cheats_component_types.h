#pragma once

// Registers the in-world cheat components that test scenes place.

namespace Game {

void RegisterCheatsComponentTypes();

}  // namespace Game
