#include "hud/ads_banner.h"

#include <memory>

#include "host/app_host/app_host.h"
#include "publisher/ads_service.h"

namespace Game {

bool AdsBanner::IsActive() {
    // Before the host runs (and in tests without one) there is no container to ask.
    const std::shared_ptr<Loomwork::IAdsService> ads =
        Halden::AppHost::Instance() != nullptr ? Loomwork::AdsService::Instance() : nullptr;
    return ads != nullptr && ads->IsBannerShown();
}

}  // namespace Game
