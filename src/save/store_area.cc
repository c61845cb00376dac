/*
 * Refreshes the store's daily products, keeps the marks of new products and the purchase records,
 * and decides when the VIP screen appears. Its rules combine the area's own fields with the
 * settings, GameSaveServices and sibling areas of the same save. The siblings are reached through
 * OwningSave, so those methods need an area that belongs to a save. Bundle and gem purchases both
 * end in StorePurchaseAdded, whose list feeds the bag capacity.
 */
#include "save/store_area.h"

#include <algorithm>

#include "extensions/scene/date_time_utils.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/string_utils.h"
#include "save/caves_area.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

using Loomwork::DateTimeUtils;

Runtime::DateTime StoreNow() {
    return GameSaveServices::Current().DeviceUtcNow();
}

// At least one whole day (compared as fractional days) since `since`.
bool ADayHasPassed(Runtime::DateTime since) {
    // A gap of 23 hours gives about 0.96 and fails; 24 hours gives 1.0 and passes. If the device
    // clock is set back before `since`, the gap is negative and the answer stays false until a day
    // after `since`.
    return (StoreNow() - since).TotalDays() >= 1.0;
}

}  // namespace

RUNTIME_RECORD_PART(StoreArea)

const StoreScreenDailyProductDescriptor& StoreArea::StoreScreenRewardedDailyProduct() {
    // Only a missing product is made here. A stored one is returned however old it is, so
    // replacing it daily is up to the caller, through CanUpdateRewardedDailyProduct.
    if (!_storeScreenRewardedDailyProduct) {
        UpdateRewardedDailyProduct();
    }
    return *_storeScreenRewardedDailyProduct;
}

bool StoreArea::CanUpdateRewardedDailyProduct() const {
    return !_storeScreenRewardedDailyProduct || ADayHasPassed(_storeScreenDailyRewardedUpdateTime);
}

void StoreArea::UpdateRewardedDailyProduct() {
    const GameSettings& settings = GameSettings::Get();
    ResourceType resource = GetDailyStoreResource();
    int amount = resource == ResourceType::Gold ? settings.GemsPerVideo()
                                                : settings.ShopMoneyCountForRewardedVideo();
    // The old product must be copied before the next statement overwrites it. On the first update
    // this stores an empty optional.
    _previousStoreScreenRewardedDailyProduct = _storeScreenRewardedDailyProduct;
    _storeScreenRewardedDailyProduct = StoreScreenDailyProductDescriptor::Create(
        resource, amount, ResourceType::Money, 0, settings.ShopMoneyRewardedVideoCount());
    _storeScreenDailyRewardedUpdateTime = StoreNow();
    GameSaveServices::Current().TryAddNewDailyProduct(Runtime::EnumName(resource));
    StoreScreenDailyProductsUpdated.Raise(ResourceType::None);
}

bool StoreArea::CanUpdateDailyProducts(const std::string& tutorialId) const {
    // A changed id skips the clock; only a repeated id has to wait out the day.
    return tutorialId != _storeScreenDailyProductsTutorialId
           || ADayHasPassed(_storeScreenDailyUpdateTime);
}

void StoreArea::UpdateDailyProducts(const std::string& tutorialId, DailyProducts descriptors) {
    // An empty list keeps the current products, their id and their clock, so a later call can
    // still refresh them. It also guarantees the first element that the event at the end reads.
    if (descriptors.empty()) {
        return;
    }
    // The current list has to move out before the new one moves in; in the other order the new
    // products would end up as the previous ones.
    _previousStoreScreenDailyProducts = std::move(_storeScreenDailyProducts);
    _storeScreenDailyProducts = std::move(descriptors);
    _storeScreenDailyProductsTutorialId = tutorialId;
    _storeScreenDailyUpdateTime = StoreNow();
    GameSaveServices& services = GameSaveServices::Current();
    for (const StoreScreenDailyProductDescriptor& product : _storeScreenDailyProducts) {
        services.TryAddNewDailyProduct(Runtime::EnumName(product.GetResourceType()));
    }
    StoreScreenDailyProductsUpdated.Raise(_storeScreenDailyProducts.front().GetResourceType());
}

ResourceType StoreArea::GetDailyStoreResource() const {
    return AreaOf<CavesArea>(OwningSave(*this)).IsDungeonStoreResourceAvailable()
                   || GameSettings::Get().PriceInGemsOnly()
               ? ResourceType::Gold
               : ResourceType::Money;
}

int StoreArea::StoreScreenRewardStep() {
    // 0 is a valid count, so only a negative value means not counted yet. Missions completed later
    // do not change the cached step until it is recalculated.
    if (_storeScreenRewardStep < 0) {
        RecalculateStoreScreenRewardStep();
    }
    return _storeScreenRewardStep;
}

void StoreArea::RecalculateStoreScreenRewardStep() {
    const auto& completed = AreaOf<MissionsArea>(OwningSave(*this)).GetCompletedMissions();
    auto missions = GameSaveServices::Current().StoreRewardStepMissions();
    // Counts the catalogue's missions regardless of their order: with steps a, b, c and only a and
    // c completed, the step is 2.
    _storeScreenRewardStep = static_cast<int>(std::ranges::count_if(
        missions, [&](const std::string& id) { return completed.contains(id); }));
}

std::vector<std::string>& StoreArea::GetStoreSectionNewProductsIds(StoreSectionType section) {
    auto found = _storeNewProducts.find(section);
    if (found == _storeNewProducts.end()) {
        throw Runtime::KeyNotFoundException("The store section " + Runtime::EnumName(section)
                                            + " has no new products.");
    }
    // The reference points into the stored map, so edits through it raise no event, and emptying
    // the list does not drop the section's entry as RemoveNewProduct does.
    return found->second;
}

bool StoreArea::IsStoreSectionHasAnyNewProduct(StoreSectionType section) const {
    auto found = _storeNewProducts.find(section);
    return found != _storeNewProducts.end() && !found->second.empty();
}

bool StoreArea::IsNewStoreProduct(StoreSectionType section, const std::string& productId) const {
    auto found = _storeNewProducts.find(section);
    return found != _storeNewProducts.end()
           && std::ranges::find(found->second, productId) != found->second.end();
}

void StoreArea::AddStoreNewProduct(StoreSectionType sectionType, const std::string& containerId) {
    // An existing section keeps its ids and a missing one starts empty. An id added twice needs
    // two RemoveNewProduct calls before it stops being new.
    _storeNewProducts.try_emplace(sectionType).first->second.push_back(containerId);
    StoreNewProductsStateChanged.Raise(sectionType);
}

void StoreArea::RemoveAllNewProducts(StoreSectionType sectionType) {
    if (_storeNewProducts.erase(sectionType) > 0) {
        StoreNewProductsStateChanged.Raise(sectionType);
    }
}

void StoreArea::RemoveNewProduct(StoreSectionType sectionType, const std::string& productId) {
    auto found = _storeNewProducts.find(sectionType);
    if (found == _storeNewProducts.end()) {
        return;
    }
    std::vector<std::string>& ids = found->second;
    // Erases the first match only: removing a from a, b, a leaves b, a, and a still counts as new.
    if (auto id = std::ranges::find(ids, productId); id != ids.end()) {
        ids.erase(id);
    }
    // IsStoreHasAnyNewProduct looks only for entries, so an emptied section must go. `ids` refers
    // into that entry and must not be used after the erase.
    if (ids.empty()) {
        _storeNewProducts.erase(sectionType);
    }
    StoreNewProductsStateChanged.Raise(sectionType);
}

void StoreArea::SetIsStoreAvailable(bool value) {
    // Repeating the current value does nothing, so products are marked and the event raised only
    // on a change from false to true.
    if (value == _isStoreAvailable) {
        return;
    }
    _isStoreAvailable = value;
    if (value) {
        GameSaveServices::Current().MarkStartedProductsAsNew();
        StoreBecomeAvailable.Raise();
    }
}

void StoreArea::StoreBundleBecomeAvailable(IAPStoreBundleType type) {
    // None is tested first, so it never enters the set. A failed insert means the bundle is
    // already known, which keeps the service from being told twice.
    if (type == IAPStoreBundleType::None || !_storeAvailableBundles.insert(type).second) {
        return;
    }
    GameSaveServices::Current().TryAddNewPacksBundle(type);
}

void StoreArea::StoreBundleWasPurchased(IAPStoreBundleType type) {
    const auto& oneUse = GameSettings::Get().IapStorePackOneUseForced();
    // Bundles outside the one-use list are not remembered here, so IsStoreBundleTypeWasPurchased
    // does not turn true for them, though the purchase still reaches the full list below.
    if (std::ranges::find(oneUse, type) != oneUse.end()) {
        _storePurchasesdBundles.insert(type);
    }
    AreaOf<OffersArea>(OwningSave(*this)).UpdateIAPResourceOfferTime(type);
    // Listeners run before the purchase joins the full list, so a bag capacity they compute here
    // does not include it yet; ExtendedBagCapacityChanged follows once it is recorded.
    StoreBundleWasPurchase.Raise(type);
    StorePurchaseAdded(GameSaveServices::Current().IapProductIdByBundleType(type));
}

bool StoreArea::IsStoreGoldWasPurchased(const std::string& goldId) const {
    return !Runtime::IsNullOrWhiteSpace(goldId) && _storePurchasesdGolds.contains(goldId);
}

void StoreArea::StoreGoldWasPurchased(const std::string& goldId) {
    if (Runtime::IsNullOrWhiteSpace(goldId)) {
        return;
    }
    // Stored before either event, so listeners already see the id as purchased. A repeated
    // purchase raises StoreGemsWasPurchased again even when StorePurchaseAdded skips it.
    _storePurchasesdGolds.insert(goldId);
    StorePurchaseAdded(goldId);
    StoreGemsWasPurchased.Raise(goldId);
}

void StoreArea::StorePurchaseAdded(const std::string& id) {
    bool recorded = std::ranges::find(_storePurchasesFullList, id) != _storePurchasesFullList.end();
    // With every purchase counted, buying the same id twice leaves two entries, and
    // CalculateIapExtendedBagCapacity counts both.
    if (recorded && !GameSettings::Get().BagExtensionEveryPurchaseEnable()) {
        return;
    }
    _storePurchasesFullList.push_back(id);
    ExtendedBagCapacityChanged.Raise();
}

int StoreArea::CalculateIapExtendedBagCapacity() const {
    const GameSettings& settings = GameSettings::Get();
    int value = settings.BagExtendCapacityValue();
    // A setting below 1 turns the extension off and keeps the result from going negative.
    if (value < 1) {
        return 0;
    }
    auto extending = std::ranges::count_if(_storePurchasesFullList, [&](const std::string& id) {
        return settings.IsProductExtendsBagCapacity(id);
    });
    // With a value of 5 and purchases a, a, b, of which only a extends the bag, the result is 10.
    return value * static_cast<int>(extending);
}

Runtime::DateTime StoreArea::StarterPackChestReadyTime() const {
    return DateTimeUtils::FromUnixTimestamp(_starterPackChestReadyTime);
}

void StoreArea::SetStarterPackChestReadyTime(Runtime::DateTime value) {
    _starterPackChestReadyTime = DateTimeUtils::ToUnixTimestamp(value);
}

void StoreArea::SetStarterPackPurchased() {
    _starterPackChestIndex = 0;
    _starterPackPurchased = true;
    // The index counts from 0, so index 4 is stored as level 5.
    _starterPackPurchaseLevel = AreaOf<CoreSaveArea>(OwningSave(*this)).LevelIndex() + 1;
}

bool StoreArea::WasVipOfferShown() const {
    if (_vipOffernWasShown) {
        return true;
    }
    // A completed mission counts as shown without setting the flag or raising VipOfferShown. With
    // no mission configured, the flag alone decides.
    const std::string* mission = GameSettings::Get().FirstMissionForShowVipOffer();
    return mission != nullptr
           && AreaOf<MissionsArea>(OwningSave(*this)).IsMissionCompleted(*mission);
}

void StoreArea::VipOfferWasShown() {
    _vipOffernWasShown = true;
    VipOfferShown.Raise();
}

void StoreArea::MarkVipAsBought() {
    // Remembered so that TryShowVipScreen can notice later that VIP has ended.
    _lastSessionVipStatus = true;
    AreaOf<PetsAndBackpacksArea>(OwningSave(*this))
        .SetPlayerBackpackPaidSpaceVIP(GameSettings::Get().AdditionalBackpackSize());
}

void StoreArea::TryShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                 std::function<void()> callback) {
    GameSaveServices& services = GameSaveServices::Current();
    GameSaveData& save = OwningSave(*this);
    if (GameSettings::Get().IsVipAvailable() && !services.IsVipActive()) {
        if (WasVipOfferShown()) {
            // VIP is not active here, so a status still set means it has lapsed. The status is
            // cleared below, so one lapse requests the screen once; the request waits in
            // MissionsArea until an island level is loaded.
            if (GameSettings::Get().ShowVipAfterExpire() && _lastSessionVipStatus) {
                AreaOf<MissionsArea>(save).SetNeedToShowVipScreen(true);
            }
            _lastSessionVipStatus = false;
        }
        if (services.IsLevelLoaded() && services.IsIslandLevelLoaded()
            && AreaOf<MissionsArea>(save).NeedToShowVipScreen()) {
            // The lambda holds its own copy of `callback`, because it may run after this method
            // has returned. An empty std::function would throw when called, hence the test.
            services.ShowVipScreen(actionSource, actionInitiator, [callback] {
                if (callback) {
                    callback();
                }
            });
            AreaOf<MissionsArea>(save).SetNeedToShowVipScreen(false);
            // Leaving here keeps `callback` from also running at the end of the method.
            return;
        }
    }
    if (callback) {
        callback();
    }
}

Runtime::DateTime StoreArea::GetVipChestReadyTime(const std::string& id) const {
    auto found = _vipChestReadyTimes.find(id);
    // A missing entry reads as 0 seconds, a time long past, so comparing it with the current time
    // finds the chest due.
    return DateTimeUtils::FromUnixTimestamp(found == _vipChestReadyTimes.end() ? 0 : found->second);
}

void StoreArea::SetVipChestReadyTime(const std::string& id, Runtime::DateTime time) {
    _vipChestReadyTimes.insert_or_assign(id, DateTimeUtils::ToUnixTimestamp(time));
}

}  // namespace Game
