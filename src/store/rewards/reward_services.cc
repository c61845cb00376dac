/*
 * Holds the one registered services object, shared by the whole process; while none is registered,
 * or after null is set, callers get a static base instance whose error report does nothing.
 */
#include "store/rewards/reward_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<RewardServices>& RegisteredRewardServices() {
    static std::shared_ptr<RewardServices> services;
    return services;
}

}  // namespace

RewardServices& RewardServices::Current() {
    static RewardServices absent;
    const std::shared_ptr<RewardServices>& services = RegisteredRewardServices();
    return services != nullptr ? *services : absent;
}

void RewardServices::SetCurrent(std::shared_ptr<RewardServices> services) {
    RegisteredRewardServices() = std::move(services);
}

}  // namespace Game
