#pragma once

// The pass screens' services of the island game: the short alerts go to the alerts service.
// Rewards, their views and loot screens, the purchase tracking, the premium and gems stores and
// the tutorial overlays keep their base answers until the store, the loot screens, the analytics
// and the HUD's tutorials are built.

#include <string>

#include "missions/passes/pass_screen_services.h"

namespace Game {

class IslandPassScreenServices final : public PassScreenServices {
public:
    // The alert of the localization key (nothing without an alerts service).
    void ShowMessage(const std::string& key, float seconds) override;
};

}  // namespace Game
