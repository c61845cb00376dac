#include "level/offers/offer_pickup_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<OfferPickupServices>& Registered() {
    static std::shared_ptr<OfferPickupServices> services;
    return services;
}

}  // namespace

OfferPickupServices& OfferPickupServices::Current() {
    static OfferPickupServices absent;
    const std::shared_ptr<OfferPickupServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void OfferPickupServices::SetCurrent(std::shared_ptr<OfferPickupServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
