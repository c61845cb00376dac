#pragma once

namespace Game {

// Registers the hero's and the fighters' component types, and the widgets their templates hold,
// so that scene and prefab files can name them and live copies can be made.
void RegisterPlayerComponentTypes();

}  // namespace Game
