/*
 * Keeps the one registered GameEventLogServices in a function-local static, built on first use;
 * Current returns a reference to it, or to a static base object while none is registered, so
 * callers need no null check.
 */
#include "devconsole/debug/game_event_log_services.h"

namespace Game {

namespace {

std::shared_ptr<GameEventLogServices>& RegisteredGameEventLogServices() {
    static std::shared_ptr<GameEventLogServices> services;
    return services;
}

}  // namespace

GameEventLogServices& GameEventLogServices::Current() {
    static GameEventLogServices absent;
    std::shared_ptr<GameEventLogServices>& services = RegisteredGameEventLogServices();
    return services != nullptr ? *services : absent;
}

void GameEventLogServices::SetCurrent(std::shared_ptr<GameEventLogServices> services) {
    RegisteredGameEventLogServices() = std::move(services);
}

}  // namespace Game
