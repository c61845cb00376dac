#include "production/production_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<ProductionServices>& Registered() {
    static std::shared_ptr<ProductionServices> services;
    return services;
}

}  // namespace

ProductionServices& ProductionServices::Current() {
    static ProductionServices absent;
    const std::shared_ptr<ProductionServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void ProductionServices::SetCurrent(std::shared_ptr<ProductionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
