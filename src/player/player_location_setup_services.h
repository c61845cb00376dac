#pragma once

// The hero's part of the level root's setup: the level's start routine creates the hero of its
// variant from the scene's hero factory, placed for the level, and tells the tool boosts that the
// level has started.

#include "world/location_setup_services.h"

namespace Game {

class PlayerLocationSetupServices : public LocationSetupServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType type) override;
    void OfferControllersLevelLoaded() override;
};

}  // namespace Game
