/*
 * Keeps one process-wide analytics service in a function-local static; while none is registered,
 * or after a null one is, Current answers a shared base object whose reports do nothing.
 */
#include "save/mine_analytics_services.h"

namespace Game {
namespace {

std::shared_ptr<MineAnalyticsServices>& RegisteredMineAnalyticsServices() {
    static std::shared_ptr<MineAnalyticsServices> services;
    return services;
}

}  // namespace

MineAnalyticsServices& MineAnalyticsServices::Current() {
    static MineAnalyticsServices none;
    return RegisteredMineAnalyticsServices() ? *RegisteredMineAnalyticsServices() : none;
}

void MineAnalyticsServices::SetCurrent(std::shared_ptr<MineAnalyticsServices> services) {
    RegisteredMineAnalyticsServices() = std::move(services);
}

}  // namespace Game
