/*
 * Keeps the one process-wide services pointer in a function-local static that is built on first
 * use; while nothing is registered, Current answers from a static base instance, so callers get a
 * usable reference either way.
 */
#include "missions/passes/daily_mission_services.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<DailyMissionServices>& RegisteredDailyMissionServices() {
    static std::shared_ptr<DailyMissionServices> services;
    return services;
}

}  // namespace

DailyMissionServices& DailyMissionServices::Current() {
    static DailyMissionServices absent;
    const std::shared_ptr<DailyMissionServices>& services = RegisteredDailyMissionServices();
    return services != nullptr ? *services : absent;
}

void DailyMissionServices::SetCurrent(std::shared_ptr<DailyMissionServices> services) {
    RegisteredDailyMissionServices() = std::move(services);
}

}  // namespace Game
