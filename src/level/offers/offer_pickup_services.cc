/*
 * Keeps one process-wide registration of the offer services and answers with a do-nothing instance
 * while none is set, so callers use Current without a null check.
 */
#include "level/offers/offer_pickup_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<OfferPickupServices>& RegisteredOfferPickupServices() {
    static std::shared_ptr<OfferPickupServices> services;
    return services;
}

}  // namespace

OfferPickupServices& OfferPickupServices::Current() {
    static OfferPickupServices absent;
    const std::shared_ptr<OfferPickupServices>& services = RegisteredOfferPickupServices();
    return services != nullptr ? *services : absent;
}

// Passing null goes back to the base answers.
void OfferPickupServices::SetCurrent(std::shared_ptr<OfferPickupServices> services) {
    RegisteredOfferPickupServices() = std::move(services);
}

}  // namespace Game
