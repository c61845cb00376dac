/*
 * Keeps one process-wide slot for the island's services and answers with a single base instance
 * while the slot is empty, so callers need no null check.
 */
#include "level/zones/island_zone_services.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

std::shared_ptr<IslandZoneServices>& RegisteredIslandZoneServices() {
    static std::shared_ptr<IslandZoneServices> services;
    return services;
}

const std::shared_ptr<IslandZoneServices>& Absent() {
    static const std::shared_ptr<IslandZoneServices> absent =
        std::make_shared<IslandZoneServices>();
    return absent;
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] { RegisteredIslandZoneServices() = nullptr; });

std::shared_ptr<IslandZoneServices> IslandZoneServices::Shared() {
    // Returned by value: a caller that keeps the pointer can still unsubscribe from the same
    // object after SetCurrent replaces it.
    const std::shared_ptr<IslandZoneServices>& services = RegisteredIslandZoneServices();
    return services != nullptr ? services : Absent();
}

void IslandZoneServices::SetCurrent(std::shared_ptr<IslandZoneServices> services) {
    RegisteredIslandZoneServices() = std::move(services);
}

}  // namespace Game
