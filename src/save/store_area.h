#pragma once

// The store of the save: the daily products of the store screen and its rewarded-video product
// with their refresh clocks, the marks of new products per store section, the bundles made
// available, locked or bought, every store purchase (which drives the bag extension), the store's
// availability and tutorial flags, the last-visit times of three tabs, the starter pack, the VIP
// offer and the VIP chests. Refreshes read the device's UTC clock
// (GameSaveServices::DeviceUtcNow), not the game clock.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/game_save_services.h"
#include "save/store_screen_daily_product_descriptor.h"
#include "save/store_section_type.h"
#include "save/tolerant_enum_collections.h"
#include "settings/iap_settings.h"

namespace Game {

class StoreArea {
public:
    using DailyProducts = std::vector<StoreScreenDailyProductDescriptor>;

    // After UpdateRewardedDailyProduct (None) and UpdateDailyProducts (the first product's
    // resource).
    Runtime::Event<ResourceType> StoreScreenDailyProductsUpdated;
    Runtime::Event<StoreSectionType> StoreNewProductsStateChanged;
    Runtime::Event<> StoreBecomeAvailable;
    Runtime::Event<IAPStoreBundleType> StoreBundleWasPurchase;
    Runtime::Event<const std::string&> StoreGemsWasPurchased;
    Runtime::Event<> ExtendedBagCapacityChanged;
    Runtime::Event<> VipOfferShown;

    StoreArea() = default;
    StoreArea(const StoreArea&) = delete;
    StoreArea& operator=(const StoreArea&) = delete;

    // The rewarded-video product, made on first read.
    const StoreScreenDailyProductDescriptor& StoreScreenRewardedDailyProduct();

    const std::optional<StoreScreenDailyProductDescriptor>&
    PreviousStoreScreenRewardedDailyProduct() const {
        return _previousStoreScreenRewardedDailyProduct;
    }

    DailyProducts& StoreScreenDailyProducts() { return _storeScreenDailyProducts; }

    DailyProducts& PreviousStoreScreenDailyProducts() { return _previousStoreScreenDailyProducts; }

    // A whole day (24 hours) since the last replacement, or no product yet.
    bool CanUpdateRewardedDailyProduct() const;
    // A new free product of the daily store resource that needs the settings' rewarded videos.
    void UpdateRewardedDailyProduct();
    // Another mission id at once; the same one after a whole day.
    bool CanUpdateDailyProducts(const std::string& tutorialId) const;
    // Nothing for an empty list.
    void UpdateDailyProducts(const std::string& tutorialId, DailyProducts descriptors);

    // Gold when the dungeon store resource is available or the shop prices in gems only; else
    // Money.
    ResourceType GetDailyStoreResource() const;

    // The completed missions among the store catalogue's reward-step missions, counted on first
    // read after a load and again by RecalculateStoreScreenRewardStep.
    int StoreScreenRewardStep();
    void RecalculateStoreScreenRewardStep();

    // New-product marks. A section has an entry only while it holds ids; asking for the ids of a
    // section without one is a key-not-found error (test IsStoreSectionHasAnyNewProduct first).
    std::vector<std::string>& GetStoreSectionNewProductsIds(StoreSectionType section);

    bool IsStoreHasAnyNewProduct() const { return !_storeNewProducts.empty(); }

    bool IsStoreSectionHasAnyNewProduct(StoreSectionType section) const;
    bool IsNewStoreProduct(StoreSectionType section, const std::string& productId) const;
    // Appends the id (also when it is marked already).
    void AddStoreNewProduct(StoreSectionType sectionType, const std::string& containerId);
    void RemoveAllNewProducts(StoreSectionType sectionType);
    // Removes one mark of the id; raises for a section with marks, also when the id had none.
    void RemoveNewProduct(StoreSectionType sectionType, const std::string& productId);

    // Edited in place by the store manager and its sections.
    std::vector<IAPStoreBundleType>& LockedBundleTypes() { return _storeLockedBundleTypes; }

    std::vector<std::string>& StoreStartedMissions() { return _storeStartedMissions; }

    bool IsStoreAvailable() const { return _isStoreAvailable; }

    // Becoming available marks the started products new, then raises StoreBecomeAvailable.
    void SetIsStoreAvailable(bool value);

    bool StoreTutorialWasShown() const { return _storeTutorialWasShown; }

    void SetStoreTutorialWasShown(bool value) { _storeTutorialWasShown = value; }

    bool IsStoreBundleTypeAvailable(IAPStoreBundleType type) const {
        return _storeAvailableBundles.contains(type);
    }

    // Adds the bundle and marks it new in the packs section; None or a known bundle: nothing.
    void StoreBundleBecomeAvailable(IAPStoreBundleType type);

    bool IsStoreBundleTypeWasPurchased(IAPStoreBundleType type) const {
        return _storePurchasesdBundles.contains(type);
    }

    // Keeps single-purchase bundles, starts the bundle's resource-offer cooldown, raises
    // StoreBundleWasPurchase and records the purchase under the bundle's product id.
    void StoreBundleWasPurchased(IAPStoreBundleType type);

    // Blank pack ids are ignored.
    bool IsStoreGoldWasPurchased(const std::string& goldId) const;
    void StoreGoldWasPurchased(const std::string& goldId);

    // Records the purchase once per id unless the settings count every purchase; raises
    // ExtendedBagCapacityChanged when recorded.
    void StorePurchaseAdded(const std::string& id);
    // The settings' extension times the recorded bag-extending purchases.
    int CalculateIapExtendedBagCapacity() const;

    Runtime::DateTime LastStoreScreenItemsTime() const { return _lastStoreScreenItemsTime; }

    void SetLastStoreScreenItemsTime(Runtime::DateTime value) { _lastStoreScreenItemsTime = value; }

    Runtime::DateTime LastStoreScreenPetsTime() const { return _lastStoreScreenPetsTime; }

    void SetLastStoreScreenPetsTime(Runtime::DateTime value) { _lastStoreScreenPetsTime = value; }

    Runtime::DateTime LastStoreScreenBagsTime() const { return _lastStoreScreenBagsTime; }

    void SetLastStoreScreenBagsTime(Runtime::DateTime value) { _lastStoreScreenBagsTime = value; }

    int StarterPackChestIndex() const { return _starterPackChestIndex; }

    void SetStarterPackChestIndex(int value) { _starterPackChestIndex = value; }

    // Stored as Unix seconds.
    Runtime::DateTime StarterPackChestReadyTime() const;
    void SetStarterPackChestReadyTime(Runtime::DateTime value);

    bool StarterPackPurchased() const { return _starterPackPurchased; }

    int StarterPackPurchaseLevel() const { return _starterPackPurchaseLevel; }

    // Chest 0 is next; the purchase level is the current level number (index + 1).
    void SetStarterPackPurchased();

    // Shown, or the VIP settings' first mission for the offer is completed.
    bool WasVipOfferShown() const;
    void VipOfferWasShown();
    // The VIP backpack space becomes the VIP settings' additional size.
    void MarkVipAsBought();
    // On an island, while VIP is available but not active and the offer was shown, the pending
    // VIP screen is shown and `callback` runs when it closes; otherwise `callback` runs at once.
    void TryShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback);

    // The Unix epoch for a chest without an entry.
    Runtime::DateTime GetVipChestReadyTime(const std::string& id) const;
    void SetVipChestReadyTime(const std::string& id, Runtime::DateTime time);

    template <class Self = StoreArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_storeScreenRewardedDailyProduct", &Self::_storeScreenRewardedDailyProduct),
            Field("_previousStoreScreenRewardedDailyProduct",
                  &Self::_previousStoreScreenRewardedDailyProduct),
            Field("_storeScreenDailyProducts", &Self::_storeScreenDailyProducts),
            Field("_previousStoreScreenDailyProducts", &Self::_previousStoreScreenDailyProducts),
            Field("_storeScreenDailyUpdateTime", &Self::_storeScreenDailyUpdateTime),
            Field("_storeScreenDailyProductsTutorialId",
                  &Self::_storeScreenDailyProductsTutorialId),
            Field("_storeScreenDailyRewardedUpdateTime",
                  &Self::_storeScreenDailyRewardedUpdateTime),
            Field("_storeNewProducts", &Self::_storeNewProducts),
            Field("_storeLockedBundleTypes", &Self::_storeLockedBundleTypes),
            Field("_storeStartedMissions", &Self::_storeStartedMissions),
            Field("_isStoreAvailable", &Self::_isStoreAvailable),
            Field("_storeTutorialWasShown", &Self::_storeTutorialWasShown),
            Field("_storeAvailableBundles", &Self::_storeAvailableBundles),
            Field("_storePurchasesdBundles", &Self::_storePurchasesdBundles),
            Field("_storePurchasesdGolds", &Self::_storePurchasesdGolds),
            Field("_storePurchasesFullList", &Self::_storePurchasesFullList),
            Field("_lastStoreScreenItemsTime", &Self::_lastStoreScreenItemsTime),
            Field("_lastStoreScreenPetsTime", &Self::_lastStoreScreenPetsTime),
            Field("_lastStoreScreenBagsTime", &Self::_lastStoreScreenBagsTime),
            Field("_starterPackChestIndex", &Self::_starterPackChestIndex),
            Field("_starterPackChestReadyTime", &Self::_starterPackChestReadyTime),
            Field("_starterPackPurchased", &Self::_starterPackPurchased),
            Field("_starterPackPurchaseLevel", &Self::_starterPackPurchaseLevel),
            Field("_vipOffernWasShown", &Self::_vipOffernWasShown),
            Field("_lastSessionVipStatus", &Self::_lastSessionVipStatus),
            Field("_vipChestReadyTimes", &Self::_vipChestReadyTimes),
        };
    }

private:
    static constexpr Runtime::DateTime kNever = Runtime::DateTime::MinValue();

    std::optional<StoreScreenDailyProductDescriptor> _storeScreenRewardedDailyProduct;
    std::optional<StoreScreenDailyProductDescriptor> _previousStoreScreenRewardedDailyProduct;
    DailyProducts _storeScreenDailyProducts;
    DailyProducts _previousStoreScreenDailyProducts;
    Runtime::DateTime _storeScreenDailyUpdateTime = kNever;
    std::string _storeScreenDailyProductsTutorialId;
    Runtime::DateTime _storeScreenDailyRewardedUpdateTime = kNever;
    // Not stored: -1 until counted.
    int _storeScreenRewardStep = -1;
    TolerantEnumMap<StoreSectionType, std::vector<std::string>> _storeNewProducts;
    std::vector<IAPStoreBundleType> _storeLockedBundleTypes;
    std::vector<std::string> _storeStartedMissions;
    bool _isStoreAvailable = false;
    bool _storeTutorialWasShown = false;
    TolerantEnumSet<IAPStoreBundleType> _storeAvailableBundles;
    TolerantEnumSet<IAPStoreBundleType> _storePurchasesdBundles;
    Runtime::OrderedSet<std::string> _storePurchasesdGolds;
    std::vector<std::string> _storePurchasesFullList;
    Runtime::DateTime _lastStoreScreenItemsTime = kNever;
    Runtime::DateTime _lastStoreScreenPetsTime = kNever;
    Runtime::DateTime _lastStoreScreenBagsTime = kNever;
    int _starterPackChestIndex = -1;
    std::int32_t _starterPackChestReadyTime = 0;
    bool _starterPackPurchased = false;
    int _starterPackPurchaseLevel = 0;
    bool _vipOffernWasShown = false;
    bool _lastSessionVipStatus = false;
    Runtime::OrderedMap<std::string, std::int32_t> _vipChestReadyTimes;
};

// Compiled in store_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(StoreArea);

}  // namespace Game
