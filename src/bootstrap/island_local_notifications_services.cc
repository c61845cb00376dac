#include "bootstrap/island_local_notifications_services.h"

#include "save/game_save_data.h"

namespace Game {

std::optional<Runtime::DateTime>
IslandLocalNotificationsServices::StartBackgroundToolMiningTime() const {
    const auto save = GameSaveData::Instance();
    if (save == nullptr) {
        return std::nullopt;
    }
    const MineMiniGame::SharedContainer& shared = save->MineSharedContainer();
    if (!shared.IsBackgroundToolMiningStarted()) {
        return std::nullopt;
    }
    return shared.StartBackgroundToolMiningTime();
}

}  // namespace Game
