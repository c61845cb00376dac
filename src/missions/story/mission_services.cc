#include "missions/story/mission_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<MissionServices>& Registered() {
    static std::shared_ptr<MissionServices> services;
    return services;
}

}  // namespace

MissionServices& MissionServices::Current() {
    static MissionServices absent;
    const std::shared_ptr<MissionServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void MissionServices::SetCurrent(std::shared_ptr<MissionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
