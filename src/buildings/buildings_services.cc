#include "buildings/buildings_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<BuildingsServices>& Registered() {
    static std::shared_ptr<BuildingsServices> services;
    return services;
}

}  // namespace

BuildingsServices& BuildingsServices::Current() {
    static BuildingsServices absent;
    const std::shared_ptr<BuildingsServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void BuildingsServices::SetCurrent(std::shared_ptr<BuildingsServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
