/*
 * Keeps one process-wide registration in a function-local static. Shared falls back to a single
 * base instance when nothing, or null, is registered, so Current can dereference the result, and
 * holders of the returned pointer outlive a later SetCurrent.
 */
#include "buildings/order_stall_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<OrderStallServices>& RegisteredOrderStallServices() {
    static std::shared_ptr<OrderStallServices> services;
    return services;
}

}  // namespace

std::shared_ptr<OrderStallServices> OrderStallServices::Shared() {
    static const std::shared_ptr<OrderStallServices> absent =
        std::make_shared<OrderStallServices>();
    const std::shared_ptr<OrderStallServices>& services = RegisteredOrderStallServices();
    return services != nullptr ? services : absent;
}

void OrderStallServices::SetCurrent(std::shared_ptr<OrderStallServices> services) {
    RegisteredOrderStallServices() = std::move(services);
}

}  // namespace Game
