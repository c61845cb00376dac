#pragma once

// The HUD widgets' analytics reports, sent to the publisher SDK, the VIP chests' states and the
// chest loot screen of a chest they gave.

#include <memory>
#include <string>

#include "hud/hud_services.h"

namespace Game {

class IslandHudServices : public HudServices {
public:
    // A rewarded offer shown at the placement, with the SDK's event limit on.
    void TrackRewardedVideoOffer(const std::string& placement) override;

    // The container of the level's VIP chest handler; none without one.
    std::shared_ptr<IVipChestState> FindVipChestContainer(const std::string& id) override;

    // The chest loot screen with the chest's template, title and scheme; it grants nothing.
    void ShowGivenChestLoot(GivenChestLoot loot) override;

    // The clans' bad-word filter (island_clans_answers.cc).
    bool ContainsBadWords(const std::string& text) override;
};

}  // namespace Game
