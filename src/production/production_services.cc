/*
 * Keeps the one registered ProductionServices and falls back to a base instance, so callers need
 * no null test.
 */
#include "production/production_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<ProductionServices>& RegisteredProductionServices() {
    static std::shared_ptr<ProductionServices> services;
    return services;
}

}  // namespace

ProductionServices& ProductionServices::Current() {
    static ProductionServices absent;
    const std::shared_ptr<ProductionServices>& services = RegisteredProductionServices();
    return services != nullptr ? *services : absent;
}

void ProductionServices::SetCurrent(std::shared_ptr<ProductionServices> services) {
    // Null brings the base answers back. References taken from Current() earlier may dangle after
    // this, so fetch them anew.
    RegisteredProductionServices() = std::move(services);
}

}  // namespace Game
