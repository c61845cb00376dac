#include "player/player_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<PlayerServices>& Registered() {
    static std::shared_ptr<PlayerServices> services;
    return services;
}

}  // namespace

PlayerServices& PlayerServices::Current() {
    static PlayerServices absent;
    const std::shared_ptr<PlayerServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void PlayerServices::SetCurrent(std::shared_ptr<PlayerServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
