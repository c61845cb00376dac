#pragma once

namespace Game {

// Registers the island flag editor's components with the engine.
void RegisterFlagsComponentTypes();

}  // namespace Game
