#pragma once

// The level root's services of the island game: the hero's, the axe unlock through the level's
// upgrade controller and the story missions through the main scene's missions manager. Each
// part does nothing while its scene singleton is absent (a level without upgrades, a run
// without the story).

#include "player/player_location_services.h"

namespace Game {

class IslandLocationServices : public PlayerLocationServices {
public:
    void UnlockUpgrade(UpgradeType type) override;
    void LoadMissionsForCurrentLevel(bool useCameraFallback) override;
    void LinkExistedMissionsToTheCurrentLevel() override;
};

}  // namespace Game
