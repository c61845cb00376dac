#pragma once

// The one entry point of the themed stores: a store's descriptor by id, the purchase of one of
// its products and what the store does when the player cannot pay. A component of the first
// scene, started and stopped by the game manager.
//
// A purchase is decided, paid and granted at once: the prices are taken, the purchase counted
// (and a chest product's main item marked), every reward given and the save written before any
// reveal screen opens, so that a run killed during the reveal keeps what was paid for and nothing
// that was not. The reveal screens only present; when the last one closes, `EventProductPurchased`
// is raised, the caller's callback runs and the purchase is reported.
//
//     service->TryPurchaseProduct("village_fair", product, rewards, nullptr, chest,
//                                 "facade_store_screen", [](bool bought, NotEnoughBehaviour) {});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_price.h"
#include "settings/game_events_settings.h"
#include "settings/store_descriptor.h"

template <class T>
class AdressableSettings;

namespace Game {

class FacadeStoreNotification;
class FacadeStoreViewSettings;
class FacadeStoreSettings;
class IProduct;
class RandomSource;
class ResourceStorageArea;
class TimersAndOffersArea;
struct StoreProductPurchaseData;

// One purchase as it completed: what it took and how the product's record stands after it.
struct FacadeStorePurchase {
    std::string storeId;
    std::string productId;
    std::vector<ResourcePrice> pricesTaken;
    int purchasesCount = 0;
    int count = 0;
    bool isMainPurchased = false;
    // The purchase yielded the product's chest rather than its own rewards.
    bool chestRevealed = false;
    // What was given, as analytics name it.
    std::vector<std::string> rewardSlots;
};

class FacadeStoreService final : public Engine::Behaviour {
public:
    using PurchaseCallback = std::function<void(bool isSuccess, NotEnoughBehaviour behaviour)>;

    static constexpr const char* kPlayerStorage = "PlayerStorage";

    FacadeStoreService();
    ~FacadeStoreService() override;

    // The first service among the loaded scene objects, or null.
    static Engine::Ref<FacadeStoreService> Instance();

    // The id of each product bought, once its reveal has ended.
    Runtime::Event<const std::string&> EventProductPurchased;

    // `random` draws the chest products' chest chances (the shared source when null).
    void Init(std::shared_ptr<TimersAndOffersArea> stores,
              std::shared_ptr<ResourceStorageArea> resources, const FacadeStoreSettings& settings,
              std::shared_ptr<RandomSource> random = nullptr);
    // Drops every listener and the badge controller; the next Init makes a fresh one.
    void Deinit();

    bool IsInited() const { return _settings != nullptr; }

    // Null for an empty or unknown id, and before Init.
    const StoreDescriptor* GetStoreDescriptor(const std::string& storeId) const;

    // The store's look once it is loaded; null for a store without a descriptor and while its
    // look is not loaded (yet).
    Engine::Ref<FacadeStoreViewSettings> GetViewSettingsByStoreId(const std::string& storeId) const;
    // The colours of the store's pop-ups, from its look; none while the store has no look.
    [[nodiscard]] std::optional<GameEventScreenColorSchemeData>
    GetColorSheme(const std::string& storeId) const;
    // The colours of the product's reward type in the store's look (its own entry, else the
    // look's default); all zero for no product and for a kind without a reward type of its own;
    // none while the store has no look.
    [[nodiscard]] std::optional<GameEventProductRewardColorSchemeData>
    GetProductRewardColorSchemeData(const std::string& storeId, const IProduct* product) const;
    // Starts loading the store's look under its visual bundle id, unless it is loaded or loading;
    // a store without a descriptor loads nothing.
    void TryLoadViewSettingsByStoreId(const std::string& storeId);

    // The player's record of the product, made on demand; null before Init.
    StoreProductPurchaseData* GetProductData(const std::string& storeId,
                                             const std::string& productId);
    // The same, but null for a product the store's descriptor does not list.
    StoreProductPurchaseData* GetActiveProductData(const std::string& storeId,
                                                   const std::string& productId);

    // Every price is covered by the player's storage; a product without prices never is.
    bool IsEnoughResourcesForPurchaseProduct(const StoreProduct& product) const;
    // Some product of the store is payable now (sold-out and price-less ones count).
    bool CanBuyAnyProduct(const std::string& storeId) const;

    // Forgets every purchase record of the store.
    void ClearStoreSaveData(const std::string& storeId);

    // The badge controller, made on first use after Init.
    FacadeStoreNotification& Notification();

    // `productRewards` are the caller's products of the product's rewards, `chestProduct` the
    // chest a chest product yields; `prizeHolder` is where a revealed chest starts. The callback
    // runs once: (false, the store's behaviour) at once when the player cannot pay, (false,
    // None) for a product the store does not list or one sold out, (true, None) after the reveal.
    void TryPurchaseProduct(const std::string& storeId, const StoreProduct& product,
                            std::vector<std::shared_ptr<IProduct>> productRewards,
                            Engine::Ref<Engine::SceneObject> prizeHolder,
                            std::shared_ptr<IProduct> chestProduct, const std::string& placement,
                            PurchaseCallback callback);

    // Opens the exchange screen for `amount` of the missing resource, by the store's rule into
    // it; false when the store has no usable rule.
    bool ProcessNotEnoughResources(const std::string& storeId, ResourceType resourceType,
                                   int amount);

private:
    struct Purchase;

    void ShowProductLoot(const std::shared_ptr<Purchase>& purchase,
                         std::vector<RewardSettings> rewards,
                         std::vector<std::shared_ptr<IProduct>> products);
    void Complete(const std::shared_ptr<Purchase>& purchase);

    std::shared_ptr<TimersAndOffersArea> _stores;
    std::shared_ptr<ResourceStorageArea> _resources;
    const FacadeStoreSettings* _settings = nullptr;
    std::shared_ptr<RandomSource> _random;
    std::unique_ptr<FacadeStoreNotification> _notification;
    // The stores' looks by visual bundle id, kept for the rest of the run.
    std::unique_ptr<AdressableSettings<FacadeStoreViewSettings>> _viewSettings;
};

// Every completed purchase of any store with what it took, for the player's view of it.
Runtime::Event<const FacadeStorePurchase&>& FacadeStorePurchases();

RUNTIME_TYPE_NAME(FacadeStoreService, "Game.FacadeStoreService");

void RegisterFacadeStoreServiceComponentTypes();

}  // namespace Game
