/*
 * Keeps one process-wide registration of the equipment services; Current hands out the registered
 * object, or a shared base instance while none is set, so callers need no null check.
 */
#include "player/equipment/equipment_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<EquipmentServices>& RegisteredEquipmentServices() {
    static std::shared_ptr<EquipmentServices> services;
    return services;
}

}  // namespace

EquipmentServices& EquipmentServices::Current() {
    static EquipmentServices absent;
    const std::shared_ptr<EquipmentServices>& services = RegisteredEquipmentServices();
    return services != nullptr ? *services : absent;
}

// Passing null returns callers to the base answers.
void EquipmentServices::SetCurrent(std::shared_ptr<EquipmentServices> services) {
    RegisteredEquipmentServices() = std::move(services);
}

}  // namespace Game
