#pragma once

// The store's manager on the game's main scene. The game manager starts it with the save: it
// recovers the purchases the game never completed and starts the limited bundles' schedule
// (limited_bundles.h), which it moves on by the save's device clock every `UpdateSeconds` of real
// time. It tells of the bundles whose showing started (LimitedOffersAdded) or ended
// (LimitedOfferRemoved, once per bundle), and the equipment's seam of both, for the backpack
// collection's cards.

#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_bundle_type.h"

namespace Game {

class StoreManager final : public Loomwork::Singleton<StoreManager> {
public:
    static constexpr float UpdateSeconds = 1;

    // (store, the bundles now on show)
    Runtime::Event<StoreManager&, const std::vector<IAPStoreBundleType>&> LimitedOffersAdded;
    // (store, the bundle no longer on show)
    Runtime::Event<StoreManager&, IAPStoreBundleType> LimitedOfferRemoved;

    // The recovery pass, then the schedule's first look; the schedule runs from then on.
    void Init();

    // The schedule moved on to the device clock's now; nothing without a save.
    void UpdateLimitedOffers();

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Update() override;

private:
    bool _started = false;
    float _sinceUpdate = 0;
};

RUNTIME_TYPE_NAME(StoreManager, "Game.StoreManager")

}  // namespace Game
