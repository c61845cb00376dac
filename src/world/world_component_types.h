#pragma once

namespace Game {

// Registers the world layer's scene components, so level scenes and the HUD can name them.
void RegisterWorldComponentTypes();

}  // namespace Game
