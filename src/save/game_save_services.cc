/*
 * Holds the single process-wide services registration in a function-local static, which is
 * constructed on first use whatever the static initialization order.
 */
#include "save/game_save_services.h"

namespace Game {

namespace {

std::shared_ptr<GameSaveServices>& RegisteredGameSaveServices() {
    static std::shared_ptr<GameSaveServices> services;
    return services;
}

}  // namespace

GameSaveServices& GameSaveServices::Current() {
    static GameSaveServices absent;
    std::shared_ptr<GameSaveServices>& services = RegisteredGameSaveServices();
    // The reference does not keep a registered object alive, so fetch it again after SetCurrent
    // rather than storing it.
    return services != nullptr ? *services : absent;
}

void GameSaveServices::SetCurrent(std::shared_ptr<GameSaveServices> services) {
    RegisteredGameSaveServices() = std::move(services);
}

}  // namespace Game
