#pragma once

// The colour preset of the chest loot screen, which pass and mine settings name by reference;
// the screen resolves it.

#include "settings/asset_reference.h"

namespace Game {

class ChestLootScreenColorScheme;
using ChestLootScreenColorSchemeReference = AssetReference<ChestLootScreenColorScheme>;

}  // namespace Game
