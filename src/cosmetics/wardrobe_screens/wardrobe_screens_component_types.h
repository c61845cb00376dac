#pragma once

namespace Game {

// The wardrobe screens' components, the HUD's wardrobe button among them.
void RegisterWardrobeScreensComponentTypes();

}  // namespace Game
