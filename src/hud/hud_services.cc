#include "hud/hud_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<HudServices>& Registered() {
    static std::shared_ptr<HudServices> services;
    return services;
}

}  // namespace

HudServices& HudServices::Current() {
    static HudServices absent;
    const std::shared_ptr<HudServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void HudServices::SetCurrent(std::shared_ptr<HudServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
