/*
 * Holds the registered services in one static slot and falls back to a shared base object whose
 * calls do nothing, so callers need no null check.
 */
#include "level/pets/pet_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<PetServices>& RegisteredPetServices() {
    static std::shared_ptr<PetServices> services;
    return services;
}

}  // namespace

PetServices& PetServices::Current() {
    static PetServices absent;
    const std::shared_ptr<PetServices>& services = RegisteredPetServices();
    return services != nullptr ? *services : absent;
}

void PetServices::SetCurrent(std::shared_ptr<PetServices> services) {
    RegisteredPetServices() = std::move(services);
}

}  // namespace Game
