// The island session's offer wall: the manager's HUD placement, the service's connection and the
// manager's payments.

#include <memory>
#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "game/liveops/offer_walls_manager.h"
#include "game/liveops/tapjoy.h"
#include "publisher/offerwall/i_tapjoy_service.h"

namespace Game {

bool IslandSessionOfferServices::IsOfferWallHudPlacementAvailable() const {
    return OfferWallsManager::IsPlacementAvailable(OfferWallsPlacementFilterType::Hud);
}

// The connection service can be absent; the empty subscription returned then means `changed` is
// not called, and the caller needs no check of its own.
Runtime::ScopedSubscription
IslandSessionOfferServices::SubscribeOfferWallConnectionChanged(std::function<void()> changed) {
    const auto& service = Tapjoy::Service();
    if (!service) {
        return {};
    }
    // The event's bool is dropped on the way, so the listener learns that the state changed but
    // not what it became.
    return service->ConnectionStateChanged().Subscribe(
        [changed = std::move(changed)](bool) { changed(); });
}

// `paid` goes to the manager's event unwrapped and gets its resource type and amount directly;
// without a manager it is not kept.
Runtime::ScopedSubscription IslandSessionOfferServices::SubscribeOfferWallPayments(
    std::function<void(ResourceType, int)> paid) {
    const std::shared_ptr<IOfferWallsLocator> manager = OfferWallsManager::Service();
    if (!manager) {
        return {};
    }
    return manager->CurrencyAmountChanged().Subscribe(std::move(paid));
}

}  // namespace Game
