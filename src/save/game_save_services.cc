#include "save/game_save_services.h"

namespace Game {

namespace {

std::shared_ptr<GameSaveServices>& Registered() {
    static std::shared_ptr<GameSaveServices> services;
    return services;
}

}  // namespace

GameSaveServices& GameSaveServices::Current() {
    static GameSaveServices absent;
    std::shared_ptr<GameSaveServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void GameSaveServices::SetCurrent(std::shared_ptr<GameSaveServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
