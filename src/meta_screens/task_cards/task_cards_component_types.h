#pragma once

// The task cards' component types, registered with the engine in one call.

namespace Game {

void RegisterTaskCardsComponentTypes();

}  // namespace Game
