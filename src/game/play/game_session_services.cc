#include "game/play/game_session_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<GameSessionServices>& Registered() {
    static std::shared_ptr<GameSessionServices> services;
    return services;
}

}  // namespace

GameSessionServices& GameSessionServices::Current() {
    static GameSessionServices none;
    return Registered() ? *Registered() : none;
}

void GameSessionServices::SetCurrent(std::shared_ptr<GameSessionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
