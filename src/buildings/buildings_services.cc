/*
 * Holds the one registered services object and falls back to the base class's answers without one.
 */
#include "buildings/buildings_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<BuildingsServices>& RegisteredBuildingsServices() {
    static std::shared_ptr<BuildingsServices> services;
    return services;
}

}  // namespace

BuildingsServices& BuildingsServices::Current() {
    // Built once and kept apart from the registered object, so SetCurrent(nullptr) brings the base
    // answers back.
    static BuildingsServices absent;
    const std::shared_ptr<BuildingsServices>& services = RegisteredBuildingsServices();
    return services != nullptr ? *services : absent;
}

void BuildingsServices::SetCurrent(std::shared_ptr<BuildingsServices> services) {
    RegisteredBuildingsServices() = std::move(services);
}

}  // namespace Game
