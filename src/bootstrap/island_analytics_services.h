#pragma once

// The island game's answers to the seams whose built hooks are analytics reports (and, for the
// offer pickups, the chests' sounds): the offers' purchase events, the offer pickups' animal-form
// offers and chests, the hero's equipment upgrades and backpack changes, each through the
// catalogue (island_analytics_answers.cc); the chests' sounds through the feedback library
// (island_feedbacks.cc). The session's payer-prediction answers come from payer prediction's
// settings and service (island_payer_prediction_answers.cc). Their other hooks keep the base's
// answers until their features are built.

#include <functional>
#include <optional>
#include <string>

#include "buildings/offer_trader_services.h"
#include "game/play/session_offer_services.h"
#include "level/offers/offer_pickup_services.h"
#include "player/equipment/equipment_services.h"

namespace Game {

// The card of the catalogue's paid resource offer `offerId`, closed with whether it was bought; at
// once unbought for an offer the catalogue does not hold (island_store_resource_offers.cc).
void ShowResourceOfferCard(const std::string& offerId, const std::string& source,
                           std::function<void(bool)> closed);

class IslandOfferTraderServices : public OfferTraderServices {
public:
    // The store catalogue's bundle (island_store_bundles.cc).
    std::optional<IAPStoreBundleSettings> GetBundleSettings(IAPStoreBundleType type) override;
    // The store's own switch, and the catalogue's paid resource offer
    // (island_store_resource_offers.cc).
    bool PurchasesEnabled() override;
    std::optional<IAPResourceOfferSettings>
    GetOfferResourcesSettings(const std::string& offerId) override;
    // "iap_offer_old" with the event type and the offer's data.
    void TrackIAPOfferEvent(const std::string& name, const std::string& eventType,
                            const IAPOfferEventData& data) override;
    // The colour preset's graphics style with the entry's widget titles
    // (island_free_paid_widget_style.cc).
    std::optional<FreePaidWidgetStyle>
    GetFreePaidWidgetStyle(const FreePaidSessionData& session) override;
};

class IslandSessionOfferServices : public SessionOfferServices {
public:
    // The store catalogue's bundles and their screen (island_store_bundles.cc).
    std::optional<std::string> FindBundleProductId(IAPStoreBundleType bundleType) const override;
    std::optional<std::string> FindBundleProductId(const std::string& bundleId) const override;
    void ShowStoreBundleScreen(IAPStoreBundleType bundleType, const std::string& source,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override;
    void ShowStoreBundleScreen(const std::string& bundleId, const std::string& source,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override;
    // The catalogue's paid resource offers and their card (island_store_resource_offers.cc).
    bool HasOfferResourcesSettings(const std::string& offerId) const override;
    void ShowResourceOfferScreen(const std::string& offerId, const std::string& source,
                                 ActionInitiator actionInitiator,
                                 std::function<void(bool)> closed) override;

    void TrackIAPOfferEvent(const std::string& eventName, const std::string& offerId,
                            const std::string& productId, const std::string& source) override;

    bool IsPayerPredictionEnabled() const override;
    bool IsPayerPredictionDryRun() const override;
    bool ShowNoAdsOfferAfterPrediction() const override;
    bool ShouldShowNoAdsOfferOnMission(const std::string& missionId) const override;
    // The session's timed-offer button (island_session_screen_services.cc).
    void ShowTimedOfferButton() override;
    // The no-ads pack screens and the HUD's no-ads buttons (island_no_ads.cc).
    void ShowStoreNoAdsPackScreen(bool newScreen, const std::string& noAdsOfferId,
                                  const std::string& source,
                                  ActionInitiator actionInitiator) override;
    void UpdateNoAdsButton() override;
    // The ladder's screen (island_session_screen_services.cc).
    void ShowFreePaidOfferScreen(const std::shared_ptr<FreePaidSessionData>& offer, bool isAutoShow,
                                 const std::string& source, Closed closed) override;
    // The no-connection notice (island_meta_screens.cc); `closed` just before it closes.
    void ShowNoInternetConnectionScreen(Closed closed) override;
    // The offer-wall manager and its service (island_offer_wall_answers.cc).
    bool IsOfferWallHudPlacementAvailable() const override;
    Runtime::ScopedSubscription
    SubscribeOfferWallConnectionChanged(std::function<void()> changed) override;
    Runtime::ScopedSubscription
    SubscribeOfferWallPayments(std::function<void(ResourceType, int)> paid) override;
};

class IslandOfferPickupServices : public OfferPickupServices {
public:
    // The golden tool offer (island_tool_offer_screen.cc).
    bool ShowToolOfferScreen(UpgradeType type, int minutes,
                             std::function<void(bool taken)> closed) override;
    // The animal-form offer (island_animal_form_offer_screen.cc); hiding closes it untaken.
    bool ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes, bool free,
                                   std::function<void(bool taken)> closed) override;
    void HideAnimalFormOfferScreen() override;

    // The feedback library's records (island_feedbacks.cc).
    void PlayChestSpawn() override;
    void PlayChestOpened() override;

    // The home product as a pack where it fell (island_home_product_drop.cc): only the home's
    // scenes spawn home products.
    void CreateHomeProductDrop(const std::string& id, const Engine::Vector3& position) override;

    void TrackAnimalFormOfferDrop(PlayerAnimalFormType type) override;
    void TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer) override;
    void TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer) override;
    void TrackOpenChest(const std::string& placement) override;
};

class IslandEquipmentServices : public EquipmentServices {
public:
    void TrackEquipmentUpgraded(const EquipmentItem& item) override;
    void TrackBackpackChange(const std::string& oldId, const std::string& newId,
                             bool wasAutoEquip) override;
    void TrackBackpackPreview(const std::string& id, int count) override;
    // Through the first scene's backpacks manager; nothing without one.
    void RefreshBackpackNotifications() override;
    void TrackBackpackPurchase(int bonus, const std::string& id, const std::string& iap,
                               bool rewardedVideo, ResourceType resource,
                               int resourceCount) override;
    bool TrySetBackpackPurchaseTracking(const std::string& source) override;
    void ResetBackpackPurchaseTracking() override;
    // The backpack screen (island_equipment_services.cc).
    bool IsBackpackScreenOpen() override;
    bool OpenBackpackScreen(const std::string& id, int places,
                            std::function<void(PurchaseScreenResult)> closed) override;
    void CloseBackpackScreen() override;
    bool
    OpenBackpacksCollection(std::function<void(const BackpacksCollectionResult&)> closed) override;
    // The outfit bundle that sells the backpack (island_store_bundles.cc).
    std::optional<IAPStoreBundleType> FindBundleContainingBackpack(const std::string& id) override;
    // While the starter pack is on sale; its screen (island_store_bundles.cc).
    bool IsStarterPackTraderEnabled() override;
    void ShowStarterPackScreen(const std::string& source,
                               std::function<void(bool bought)> closed) override;
    // The game manager's wardrobe controller (island_wardrobe.cc).
    std::shared_ptr<IWardrobeOutfits> Wardrobe() override;
};

}  // namespace Game
