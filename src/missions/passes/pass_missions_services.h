#pragma once

// The game's answers of the save and of the buildings with the farm pass's missions joined:
// both reach the game's pass missions manager (PassMissionsManager::Instance()). The save finds
// a pass season active and asks whether a mission is worth a look; the upgrade controller
// finishes a timed upgrade that a pass mission may ask for.

#include <string>

#include "buildings/buildings_save_services.h"
#include "buildings/buildings_services.h"

namespace Game {

class MissionsSaveServices : public BuildingsSaveServices {
public:
    void SyncPassMissions(const std::string& passId, bool started) override;
    bool HasInterestingPassMissions() const override;
};

class MissionsBuildingsServices : public BuildingsServices {
public:
    void ForceCompletePassMission(UpgradeType type) override;
};

}  // namespace Game
