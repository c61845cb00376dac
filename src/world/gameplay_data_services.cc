/*
 * Keeps one registered services object for the whole program and returns it by reference. While
 * none is registered, or after a null is set, a static base object gives the neutral answers
 * instead.
 */
#include "world/gameplay_data_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<GameplayDataServices>& RegisteredGameplayDataServices() {
    static std::shared_ptr<GameplayDataServices> services;
    return services;
}

}  // namespace

GameplayDataServices& GameplayDataServices::Current() {
    static GameplayDataServices absent;
    const std::shared_ptr<GameplayDataServices>& services = RegisteredGameplayDataServices();
    return services != nullptr ? *services : absent;
}

void GameplayDataServices::SetCurrent(std::shared_ptr<GameplayDataServices> services) {
    RegisteredGameplayDataServices() = std::move(services);
}

}  // namespace Game
