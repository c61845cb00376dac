/*
 * Runs the limited bundles' schedule: Init takes a first look and lets Update through, which adds
 * up unscaled frame time and looks again once UpdateSeconds have passed. Each look hands the saved
 * offers area and the device clock to LimitedBundles::Update and raises events from the changes it
 * returns, additions before removals.
 */
#include "store/purchases/store_manager.h"

#include <memory>

#include "platform/engine/time.h"
#include "player/equipment/equipment_services.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "store/helpers/limited_bundles.h"
#include "store/purchases/purchase_service.h"

namespace Game {

void StoreManager::Init() {
    static_cast<void>(PurchaseService::RecoverUncompletedPurchases());
    _started = true;
    _sinceUpdate = 0;
    UpdateLimitedOffers();
}

void StoreManager::UpdateLimitedOffers() {
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    if (save == nullptr) {
        return;
    }
    const LimitedBundleChanges changes = LimitedBundles::Update(
        *save, GameSettings::Get().IAPSettings(), GameSaveServices::Current().DeviceUtcNow());
    if (!changes.Added.empty()) {
        LimitedOffersAdded.Raise(*this, changes.Added);
        // This event carries the list alone, so its listeners cannot tell from it whether the
        // bundles came or went.
        EquipmentServices::Current().LimitedOffersChanged.Raise(changes.Added);
    }
    for (IAPStoreBundleType type : changes.Removed) {
        LimitedOfferRemoved.Raise(*this, type);
    }
    if (!changes.Removed.empty()) {
        EquipmentServices::Current().LimitedOffersChanged.Raise(changes.Removed);
    }
}

void StoreManager::Update() {
    if (!_started) {
        return;
    }
    _sinceUpdate += Engine::Time::UnscaledDeltaTime();
    if (_sinceUpdate >= UpdateSeconds) {
        // Starts again from zero, so a frame of 3.5 seconds gives one look and the rest is
        // dropped, not caught up.
        _sinceUpdate = 0;
        UpdateLimitedOffers();
    }
}

}  // namespace Game
