/*
 * Passes the level root's requests to the upgrade controller and the missions manager. Both are
 * looked up anew on every call and the pointers are dropped afterwards, so nothing here depends on
 * when those singletons appear or go.
 */
#include "game/bootstrap/island_location_services.h"

#include "buildings/upgrade_controller.h"
#include "missions/story/missions_manager.h"

namespace Game {

void IslandLocationServices::UnlockUpgrade(UpgradeType type) {
    if (UpgradeController* upgrades = UpgradeController::Instance().Get()) {
        upgrades->UnlockUpgrade(type);
    }
}

void IslandLocationServices::LoadMissionsForCurrentLevel(bool useCameraFallback) {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LoadMissionsForCurrentLevel(useCameraFallback);
    }
}

void IslandLocationServices::LinkExistedMissionsToTheCurrentLevel() {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LinkExistedMissionsToTheCurrentLevel();
    }
}

}  // namespace Game
