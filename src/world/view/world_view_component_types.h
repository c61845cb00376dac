#pragma once

namespace Game {

// The view's components that scene files name: the game camera and its bound, the fog and the
// grass, the effects and helpers, the pause overlay and the haptic player.
void RegisterWorldViewComponentTypes();

}  // namespace Game
