/*
 * Keeps the registered services in one process-wide slot and answers with a plain base object
 * while the slot is empty, so callers need no null check.
 */
#include "buildings/offer_trader_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<OfferTraderServices>& RegisteredOfferTraderServices() {
    static std::shared_ptr<OfferTraderServices> services;
    return services;
}

}  // namespace

OfferTraderServices& OfferTraderServices::Current() {
    static OfferTraderServices absent;
    const std::shared_ptr<OfferTraderServices>& services = RegisteredOfferTraderServices();
    return services != nullptr ? *services : absent;
}

// Null unregisters. The old services may be destroyed here, so no reference from Current() should
// be kept across the call.
void OfferTraderServices::SetCurrent(std::shared_ptr<OfferTraderServices> services) {
    RegisteredOfferTraderServices() = std::move(services);
}

}  // namespace Game
