/*
 * Holds the one registered implementation in a function-local static and falls back to a
 * do-nothing base object while none is set.
 */
#include "offers/offer_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<OfferServices>& RegisteredOfferServices() {
    static std::shared_ptr<OfferServices> services;
    return services;
}

}  // namespace

OfferServices& OfferServices::Current() {
    static OfferServices absent;
    const std::shared_ptr<OfferServices>& services = RegisteredOfferServices();
    return services != nullptr ? *services : absent;
}

void OfferServices::SetCurrent(std::shared_ptr<OfferServices> services) {
    // Releases the previous services, so a reference from Current() is not for keeping.
    RegisteredOfferServices() = std::move(services);
}

}  // namespace Game
