#include "missions/passes/daily_mission_services.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<DailyMissionServices>& Registered() {
    static std::shared_ptr<DailyMissionServices> services;
    return services;
}

}  // namespace

DailyMissionServices& DailyMissionServices::Current() {
    static DailyMissionServices absent;
    const std::shared_ptr<DailyMissionServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void DailyMissionServices::SetCurrent(std::shared_ptr<DailyMissionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
