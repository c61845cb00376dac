#include "player/equipment/equipment_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<EquipmentServices>& Registered() {
    static std::shared_ptr<EquipmentServices> services;
    return services;
}

}  // namespace

EquipmentServices& EquipmentServices::Current() {
    static EquipmentServices absent;
    const std::shared_ptr<EquipmentServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void EquipmentServices::SetCurrent(std::shared_ptr<EquipmentServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
