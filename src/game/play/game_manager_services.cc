#include "game/play/game_manager_services.h"

#include "content/game/addressable_scene_handle.h"
#include "save/unlocked_premium_migration.h"

namespace Game {

namespace {

std::shared_ptr<GameManagerServices>& Registered() {
    static std::shared_ptr<GameManagerServices> services;
    return services;
}

}  // namespace

std::shared_ptr<ISceneHandle> GameManagerServices::CreateLevelSceneHandle(const std::string& key) {
    return std::make_shared<AddressableSceneHandle>(key, std::nullopt);
}

void GameManagerServices::TrackMigrationIssues() {
    UnlockedPremiumMigration::TrackIssues();
}

GameManagerServices& GameManagerServices::Current() {
    static GameManagerServices none;
    return Registered() ? *Registered() : none;
}

void GameManagerServices::SetCurrent(std::shared_ptr<GameManagerServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
