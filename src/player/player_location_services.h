#pragma once

// The hero's part of the level root's services: the level's start routine creates the hero of
// its variant from the scene's hero factory, placed for the level, and tells the tool boosts that
// the level has started.

#include "world/location_services.h"

namespace Game {

class PlayerLocationServices : public LocationServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType type) override;
    void OfferControllersLevelLoaded() override;
};

}  // namespace Game
