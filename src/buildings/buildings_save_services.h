#pragma once

// The game's answers to the player save, with the upgrade controller joined: the save's tool
// repair unlocks upgrade types through the level scene's controller, so its listeners hear it.

#include "game/play/gameplay_save_services.h"

namespace Game {

class BuildingsSaveServices : public GameplaySaveServices {
public:
    // Nothing while no level scene holds a controller.
    void UnlockUpgrade(UpgradeType type) override;
};

}  // namespace Game
