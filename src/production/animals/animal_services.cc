/*
 * Holds the one set of animal services shared by the whole program; callers always get an object
 * to call, because the base class's empty answers stand in while nothing is registered.
 */
#include "production/animals/animal_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<AnimalServices>& RegisteredAnimalServices() {
    static std::shared_ptr<AnimalServices> services;
    return services;
}

}  // namespace

AnimalServices& AnimalServices::Current() {
    static AnimalServices absent;
    const std::shared_ptr<AnimalServices>& services = RegisteredAnimalServices();
    return services != nullptr ? *services : absent;
}

void AnimalServices::SetCurrent(std::shared_ptr<AnimalServices> services) {
    RegisteredAnimalServices() = std::move(services);
}

}  // namespace Game
