/*
 * Forwards calls from the save and the buildings to the shared manager, looked up anew on each
 * call so that one put in by SetInstance() takes over at once.
 */
#include "missions/passes/pass_missions_services.h"

#include "missions/passes/pass_missions_manager.h"

namespace Game {

void MissionsSaveServices::SyncPassMissions(const std::string& passId, bool started) {
    PassMissionsManager::Instance()->SyncMissions(passId, started);
}

bool MissionsSaveServices::HasInterestingPassMissions() const {
    return PassMissionsManager::Instance()->HaveInterestingMissions();
}

void MissionsBuildingsServices::ForceCompletePassMission(UpgradeType type) {
    PassMissionsManager::Instance()->ForceCompleteUpgradeMission(type);
}

}  // namespace Game
