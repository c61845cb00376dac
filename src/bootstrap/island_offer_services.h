#pragma once

// The timed offers' HUD: each running offer's timer icon in the HUD's row.

#include "offers/offer_services.h"

namespace Game {

class IslandOfferServices : public OfferServices {
public:
    // Shows what `remaining` tells over `time`; none without the kind's template.
    void CreateTimerIcon(TimerIconType type, const Engine::Ref<Engine::Sprite>& icon, float time,
                         RemainingTime remaining) override;
};

}  // namespace Game
