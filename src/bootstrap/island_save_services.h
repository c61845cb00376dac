#pragma once

// The game's answers to the player save, with the loaded level joined: whether a level is
// loaded, and what kind of level it is, come from the level root of the loaded scene; the farm
// pass's missions are the game's pass missions manager's.

#include <string>

#include "missions/passes/pass_missions_services.h"

namespace Game {

class IslandSaveServices : public MissionsSaveServices {
public:
    // A level root is there.
    bool IsLevelLoaded() const override;
    // Each false without a level root.
    bool IsBattleZone() const override;
    bool IsIntroSceneLoaded() const override;
    bool IsIslandLevelLoaded() const override;
    // The level root's scene name; empty without one.
    std::string CurrentLevelName() const override;
    // The home, the hub, an arena, the raid hub, a battle zone, an intro or a boss zone.
    bool IsLevelClosedToFreePaidOffers() const override;
};

}  // namespace Game
