#pragma once

// The hero's part of the level root's services: the level's start routine creates the hero of
// its variant from the scene's hero factory, placed for the level, and tells the tool boosts that
// the level has started; it follows the hero's death and revival for the dungeon statistics.

#include "world/location_services.h"

namespace Game {

class PlayerLocationServices : public LocationServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType type) override;
    void OfferControllersLevelLoaded() override;
    // Over the hero's Killed and Revived events.
    std::shared_ptr<void> FollowPlayerCharacterLife(Engine::Behaviour& hero,
                                                    std::function<void()> killed,
                                                    std::function<void()> revived) override;
};

}  // namespace Game
