#pragma once

// The hero's part of a level's visit: its death and revival followed for the dungeon statistics.

#include "world/location_visit_services.h"

namespace Game {

class PlayerLocationVisitServices : public LocationVisitServices {
public:
    // Over the hero's Killed and Revived events.
    std::shared_ptr<void> FollowPlayerCharacterLife(Engine::Behaviour& hero,
                                                    std::function<void()> killed,
                                                    std::function<void()> revived) override;
};

}  // namespace Game
