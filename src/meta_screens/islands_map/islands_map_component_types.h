#pragma once

namespace Game {

// Registers the islands map's components with the engine.
void RegisterIslandsMapComponentTypes();

}  // namespace Game
