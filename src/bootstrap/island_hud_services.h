#pragma once

// The HUD widgets' analytics reports, sent to the publisher SDK.

#include <string>

#include "hud/hud_services.h"

namespace Game {

class IslandHudServices : public HudServices {
public:
    // A rewarded offer shown at the placement, with the SDK's event limit on.
    void TrackRewardedVideoOffer(const std::string& placement) override;
};

}  // namespace Game
