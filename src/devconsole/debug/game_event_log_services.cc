#include "devconsole/debug/game_event_log_services.h"

namespace Game {

namespace {

std::shared_ptr<GameEventLogServices>& Registered() {
    static std::shared_ptr<GameEventLogServices> services;
    return services;
}

}  // namespace

GameEventLogServices& GameEventLogServices::Current() {
    static GameEventLogServices absent;
    std::shared_ptr<GameEventLogServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void GameEventLogServices::SetCurrent(std::shared_ptr<GameEventLogServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
