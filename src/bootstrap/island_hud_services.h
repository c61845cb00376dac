#pragma once

// The HUD widgets' analytics reports, sent to the publisher SDK.

#include <string>

#include "hud/hud_services.h"

namespace Game {

class IslandHudServices : public HudServices {
public:
    // The event "rewarded_video_offer" with the placement.
    void TrackRewardedVideoOffer(const std::string& placement) override;
};

}  // namespace Game
