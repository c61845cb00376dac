#include "game/play/session_offer_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<SessionOfferServices>& Registered() {
    static std::shared_ptr<SessionOfferServices> services;
    return services;
}

}  // namespace

SessionOfferServices& SessionOfferServices::Current() {
    static SessionOfferServices none;
    return Registered() ? *Registered() : none;
}

void SessionOfferServices::SetCurrent(std::shared_ptr<SessionOfferServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
