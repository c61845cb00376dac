#pragma once

namespace Game {

// The medals' component types that shipped scenes name (the hero screen's medal slot, the
// clanmate profile's medal row) and the materials that the medals' model prefabs name.
void RegisterMedalsComponentTypes();

}  // namespace Game
