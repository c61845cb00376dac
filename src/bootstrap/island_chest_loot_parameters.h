#pragma once

// What every chest loot screen the island opens starts from: its localized title and its chest.

#include <string>

#include "hero_screens/chest_loot/chest_loot_screen.h"

namespace Game {

// The title of `titleKey` over the chest template `templateId` (the screen's own chest when the
// template is unknown).
[[nodiscard]] ChestLootScreen::Parameters ChestLootParameters(const std::string& templateId,
                                                              const std::string& titleKey);

}  // namespace Game
