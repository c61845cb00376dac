/*
 * Keeps the registered screen services, with a static base object answering while there are none.
 */
#include "game/play/session_screen_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<SessionScreenServices>& RegisteredSessionScreenServices() {
    static std::shared_ptr<SessionScreenServices> services;
    return services;
}

}  // namespace

SessionScreenServices& SessionScreenServices::Current() {
    static SessionScreenServices none;
    return RegisteredSessionScreenServices() ? *RegisteredSessionScreenServices() : none;
}

// Replacing the pointer gives up its share of the former services, so call Current again instead
// of keeping its reference.
void SessionScreenServices::SetCurrent(std::shared_ptr<SessionScreenServices> services) {
    RegisteredSessionScreenServices() = std::move(services);
}

}  // namespace Game
