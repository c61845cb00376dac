#include "game/play/game_manager_services.h"

namespace Game {

namespace {

std::shared_ptr<GameManagerServices>& Registered() {
    static std::shared_ptr<GameManagerServices> services;
    return services;
}

}  // namespace

Runtime::Task<> GameManagerServices::LoadLevelAsync(GameManager&, Runtime::CancellationToken) {
    co_return;
}

GameManagerServices& GameManagerServices::Current() {
    static GameManagerServices none;
    return Registered() ? *Registered() : none;
}

void GameManagerServices::SetCurrent(std::shared_ptr<GameManagerServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
