/*
 * Holds the registered offer services in a function-local static pointer. While it is empty,
 * Current returns a shared base object, so callers always get a usable reference without a null
 * check.
 */
#include "game/play/session_offer_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<SessionOfferServices>& RegisteredSessionOfferServices() {
    static std::shared_ptr<SessionOfferServices> services;
    return services;
}

}  // namespace

SessionOfferServices& SessionOfferServices::Current() {
    static SessionOfferServices none;
    return RegisteredSessionOfferServices() ? *RegisteredSessionOfferServices() : none;
}

void SessionOfferServices::SetCurrent(std::shared_ptr<SessionOfferServices> services) {
    RegisteredSessionOfferServices() = std::move(services);
}

}  // namespace Game
