#include "game/play/session_screen_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<SessionScreenServices>& Registered() {
    static std::shared_ptr<SessionScreenServices> services;
    return services;
}

}  // namespace

SessionScreenServices& SessionScreenServices::Current() {
    static SessionScreenServices none;
    return Registered() ? *Registered() : none;
}

void SessionScreenServices::SetCurrent(std::shared_ptr<SessionScreenServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
