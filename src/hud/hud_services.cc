/*
 * Holds the one registered HudServices and hands it to callers, falling back to a shared base
 * instance so that Current always has an object to return.
 */
#include "hud/hud_services.h"

#include <utility>

#include "platform/runtime/console.h"
#include "platform/runtime/string_utils.h"

namespace Game {

namespace {

std::shared_ptr<HudServices>& RegisteredHudServices() {
    static std::shared_ptr<HudServices> services;
    return services;
}

}  // namespace

HudServices& HudServices::Current() {
    static HudServices absent;
    const std::shared_ptr<HudServices>& services = RegisteredHudServices();
    return services != nullptr ? *services : absent;
}

void HudServices::ReportRewardedVideoOffer(const std::string& placement) {
    if (Runtime::IsNullOrWhiteSpace(placement)) {
        Runtime::Console::LogWarning("AdsPlacement is null or empty.");
        return;
    }
    Current().TrackRewardedVideoOffer(placement);
}

// Registering null brings the base answers back. A reference from Current does not keep the
// replaced services alive.
void HudServices::SetCurrent(std::shared_ptr<HudServices> services) {
    RegisteredHudServices() = std::move(services);
}

}  // namespace Game
