#pragma once

namespace Game {

// The component types of the HUD header, its level bar and particles, the HUD columns' stack
// groups, the banner-aware layout helpers and the adaptive badge that scenes and prefabs name.
void RegisterHudHeaderComponentTypes();

}  // namespace Game
