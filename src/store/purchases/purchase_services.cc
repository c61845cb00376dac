/*
 * Keeps one process-wide services pointer in a function-local static, built on first use; Current
 * looks it up on each call and falls back to a static base object while it is null, so
 * SetCurrent(nullptr) brings the base answers back.
 */
#include "store/purchases/purchase_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<PurchaseServices>& RegisteredPurchaseServices() {
    static std::shared_ptr<PurchaseServices> services;
    return services;
}

}  // namespace

PurchaseServices& PurchaseServices::Current() {
    static PurchaseServices absent;
    const std::shared_ptr<PurchaseServices>& services = RegisteredPurchaseServices();
    return services != nullptr ? *services : absent;
}

void PurchaseServices::SetCurrent(std::shared_ptr<PurchaseServices> services) {
    RegisteredPurchaseServices() = std::move(services);
}

}  // namespace Game
