#pragma once

// What the island session's offers ask of the store and the services around it: the store's
// catalogue and its offer screens (bundles, resource offers, no-ads packs, free-and-paid offers),
// the timed offer's HUD button, the no-ads button, payer prediction, the offer wall's HUD
// placement and the offers' analytics. Each area registers its part when it is built. Every
// answer of this base means "not there": the catalogue holds nothing, an offer screen does not
// open and closes at once as declined, and a service that is not there answers "no" (no payer
// prediction: off; no offer wall: no HUD placement, nothing heard).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "resources/resource_type.h"
#include "save/game_save_services.h"
#include "settings/iap_store_bundle_type.h"

namespace Game {

class FreePaidSessionData;

class SessionOfferServices {
public:
    using Closed = std::function<void()>;

    virtual ~SessionOfferServices() = default;

    // The store's catalogue: whether it has resource-offer settings for an offer id, and the
    // product of a bundle by kind or id (none when it has no such bundle).
    virtual bool HasOfferResourcesSettings(const std::string& /*offerId*/) const { return false; }

    virtual std::optional<std::string>
    FindBundleProductId(IAPStoreBundleType /*bundleType*/) const {
        return std::nullopt;
    }

    virtual std::optional<std::string> FindBundleProductId(const std::string& /*bundleId*/) const {
        return std::nullopt;
    }

    // The bundle screen of a bundle kind or id, closed with its result code (1: bought); the
    // resource offer screen of an offer id, closed with whether it was bought.
    virtual void ShowStoreBundleScreen(IAPStoreBundleType /*bundleType*/,
                                       const std::string& /*source*/,
                                       ActionInitiator /*actionInitiator*/,
                                       std::function<void(int)> closed) {
        closed(0);
    }

    virtual void ShowStoreBundleScreen(const std::string& /*bundleId*/,
                                       const std::string& /*source*/,
                                       ActionInitiator /*actionInitiator*/,
                                       std::function<void(int)> closed) {
        closed(0);
    }

    virtual void ShowResourceOfferScreen(const std::string& /*offerId*/,
                                         const std::string& /*source*/,
                                         ActionInitiator /*actionInitiator*/,
                                         std::function<void(bool)> closed) {
        closed(false);
    }

    // The timed offer's HUD button shown again; the offers' analytics event.
    virtual void ShowTimedOfferButton() {}

    virtual void TrackIAPOfferEvent(const std::string& /*eventName*/,
                                    const std::string& /*offerId*/,
                                    const std::string& /*productId*/,
                                    const std::string& /*source*/) {}

    // The no-ads pack screens (the newer one with its offer id) and the HUD's no-ads button.
    virtual void ShowStoreNoAdsPackScreen(bool /*newScreen*/, const std::string& /*noAdsOfferId*/,
                                          const std::string& /*source*/,
                                          ActionInitiator /*actionInitiator*/) {}

    virtual void UpdateNoAdsButton() {}

    // Payer prediction (its service and settings): off without the service. When it runs it
    // names the player's tier's no-ads offer and its lifetime, which replace the settings'
    // default offer.
    virtual bool IsPayerPredictionEnabled() const { return false; }

    virtual bool IsPayerPredictionDryRun() const { return false; }

    virtual bool ShowNoAdsOfferAfterPrediction() const { return false; }

    virtual bool ShouldShowNoAdsOfferOnMission(const std::string& /*missionId*/) const {
        return false;
    }

    // The free-and-paid offer screen of a session.
    virtual void ShowFreePaidOfferScreen(const std::shared_ptr<FreePaidSessionData>& /*offer*/,
                                         bool /*isAutoShow*/, const std::string& /*source*/,
                                         Closed closed) {
        closed();
    }

    // The notice that the free-and-paid offer needs a connection, tapped while offline;
    // `closed` runs when it closes (at once without the notice), so a caller waiting on it is
    // never left locked.
    virtual void ShowNoInternetConnectionScreen(Closed closed) { closed(); }

    // Whether the offer wall's HUD placement can be offered (never without the offer wall's
    // service).
    virtual bool IsOfferWallHudPlacementAvailable() const { return false; }

    // While the subscription lives, `changed` hears each change of the offer wall's connection
    // (the first once its service is ready); nothing without the service.
    virtual Runtime::ScopedSubscription
    SubscribeOfferWallConnectionChanged(std::function<void()> /*changed*/) {
        return {};
    }

    // While the subscription lives, `paid(resource, amount)` hears each amount the offer wall
    // pays (the grant is the listener's); nothing without the offer-wall manager.
    virtual Runtime::ScopedSubscription
    SubscribeOfferWallPayments(std::function<void(ResourceType, int)> /*paid*/) {
        return {};
    }

    static SessionOfferServices& Current();
    // Registers `services` (nothing: back to the base answers); outlives process resets.
    static void SetCurrent(std::shared_ptr<SessionOfferServices> services);
};

}  // namespace Game
