/*
 * Keeps the purchase records of one save as sets and counters keyed by string id, and carries a
 * forced or reverted purchase into the other places that hold a part of it. The simple methods
 * touch just this object's containers, while the force, revert and repair methods also reach the
 * resource storages and missions of the same save through OwningSave and AreaOf, so they need an
 * area that belongs to a GameSaveData. Receivers in the world are looked up through
 * GameSaveServices and may be absent, which is why those methods have a path without one. Events
 * are raised after the containers have changed, so a handler reads the new state.
 */
#include "save/purchases_area.h"

#include <algorithm>
#include <string_view>

#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_receiver.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

RUNTIME_RECORD_PART(PurchasesArea)

namespace {

// Key into the multi-stage counters. It has to equal the id the stages are recorded under, or the
// count reads as 0 and no map parts are restored.
constexpr std::string_view kBigMonumentProduct = "BigMonumentPurchase";
// Paid stages of the big monument per map part.
constexpr std::int32_t kBigMonumentStagesPerMapPart = 20;

}  // namespace

// A permanent id is put in both sets, so IsProductPurchased needs to look in one. Buying the same
// id again without the flag does not take its permanence away.
void PurchasesArea::PurchaseProduct(const std::string& id, bool permanently) {
    _purchasedProducts.insert(id);
    if (permanently) {
        _permanentlyPurchasedProducts.insert(id);
    }
}

// Also returns true for an id that was never purchased, so callers that need a real revert test
// IsProductPurchased first.
bool PurchasesArea::RevertProductPurchase(const std::string& id) {
    if (_permanentlyPurchasedProducts.contains(id)) {
        return false;
    }
    _purchasedProducts.erase(id);
    return true;
}

void PurchasesArea::PurchaseEndlessProduct(const std::string& id) {
    // Starting at -1 makes the first purchase store 0; a third one stores 2. A plain increment
    // from 0 would shift the level by one.
    auto [entry, added] = _purchasedEndlessProducts.try_emplace(id, -1);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

std::int32_t PurchasesArea::GetEndlessProductPurchasesCount(const std::string& id) const {
    return Runtime::GetValueOrDefault(_purchasedEndlessProducts, id, -1);
}

std::int32_t PurchasesArea::GetMultyStageProductPurchasesCount(const std::string& id) const {
    return Runtime::GetValueOrDefault(_purchasedMultyStageProducts, id, 0);
}

// Starts at 0, unlike the endless counter, so the first paid stage gives 1. The count of orders
// done is left as it is; a caller that begins a new stage sets it separately.
void PurchasesArea::PurchaseMultyStageProduct(const std::string& id) {
    auto [entry, added] = _purchasedMultyStageProducts.try_emplace(id, 0);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

std::int32_t PurchasesArea::GetMultyStageProductOrderDoneCount(const std::string& id) const {
    return Runtime::GetValueOrDefault(_purchasedMultyStageProductsOrderDone, id, 0);
}

void PurchasesArea::SetMultyStageProductOrderDoneCount(const std::string& id, std::int32_t value) {
    _purchasedMultyStageProductsOrderDone.insert_or_assign(id, value);
}

// Differs from PrepurchasedTrees, spelled with a small p, which reads the save's flag and ignores
// the settings.
bool PurchasesArea::PrePurchasedTrees() const {
    return _prepurchasedTrees || GameSettings::Get().ProductsSettings().PrepurchasedTrees();
}

void PurchasesArea::ForcePurchaseProduct(const std::string& productId,
                                         const std::string& receiverId, bool permanently) {
    // The purchase is recorded under the receiver's id, while productId serves to find the price
    // and the blueprint. The two must not be swapped.
    if (IsProductPurchased(receiverId)) {
        return;
    }
    if (IResourceReceiver* receiver =
            GameSaveServices::Current().GetIslandResourceReceiver(receiverId)) {
        receiver->ForcePurchase(permanently);
        return;
    }
    if (const auto* descriptor =
            GameSettings::Get().ProductsSettings().GetProductPriceDescriptor(productId, true)) {
        if (descriptor->BlueprintRequired()) {
            PurchaseBlueprintProduct(productId);
        }
        GameSaveData& save = OwningSave(*this);
        // Adds the difference between price and stock: with a price of 10 and 4 already stored, 6
        // are added and the storage ends at the full price.
        for (const ResourceSet& entry : descriptor->Price()) {
            AreaOf<ResourceStorageArea>(save).AddResource(
                receiverId, entry.Type(),
                entry.Count()
                    - AreaOf<ResourceStorageArea>(save).GetResource(receiverId, entry.Type()),
                "force_purchase");
        }
    }
    // Also reached when the product has no price descriptor; the purchase is then recorded with no
    // blueprint or resources added.
    PurchaseProduct(receiverId, permanently);
}

void PurchasesArea::RevertProductPurchaseForce(const std::string& productId,
                                               const std::string& receiverId, bool withBlueprint) {
    // The first test is needed because RevertProductPurchase answers true for an unknown id too.
    // The second one does the actual erasing, so past this point the record is already gone.
    if (!IsProductPurchased(receiverId) || !RevertProductPurchase(receiverId)) {
        return;
    }
    if (withBlueprint) {
        RevertBlueprintProductPurchase(productId);
    }
    AreaOf<ResourceStorageArea>(OwningSave(*this)).ClearStorage(receiverId);
    if (IResourceReceiver* receiver =
            GameSaveServices::Current().GetIslandResourceReceiver(receiverId)) {
        receiver->UnPurchase();
    }
}

void PurchasesArea::TryTotalyRemoveProductRecord(const std::string& productId,
                                                 const std::string& receiverId,
                                                 const std::string& storageId,
                                                 const std::string& storageEntityId) {
    // Done before the check, so the transaction goes even when the receiver was never purchased or
    // is permanent and the rest is skipped.
    RemoveProductSpecialPurchaseTransaction(receiverId);
    if (!IsProductPurchased(receiverId) || !RevertProductPurchase(receiverId)) {
        return;
    }
    RevertBlueprintProductPurchase(productId);
    GameSaveData& save = OwningSave(*this);
    AreaOf<ResourceStorageArea>(save).ClearStorage(receiverId);
    AreaOf<ResourceStorageArea>(save).ClearStorage(storageId);
    AreaOf<ResourceStorageArea>(save).ClearStorage(storageEntityId);
}

void PurchasesArea::PurchaseBlueprintProduct(const std::string& id) {
    // An owned blueprint is neither tracked nor announced again. After
    // RevertBlueprintProductPurchase the same id passes here once more.
    if (IsProductBlueprintPurchased(id)) {
        return;
    }
    GameSaveServices::Current().TrackItem(id + "Blueprint");
    _purchasedProductBlueprints.insert(id);
    BlueprintPurchased.Raise(id);
}

// Leaves the used mark in _usedProductBlueprints alone and raises no event.
bool PurchasesArea::RevertBlueprintProductPurchase(const std::string& id) {
    return _purchasedProductBlueprints.erase(id) > 0;
}

UpgradeLevelContainer& PurchasesArea::GetUpgradeLevelContainer(const std::string& id,
                                                               UpgradeType upgradeType) {
    UpgradeLevelMap& levels = _dedicatedUpgradeLevelContainers[id];
    auto found = levels.find(upgradeType);
    if (found == levels.end()) {
        std::int32_t levelIndex = 0;
        // Only the shared upgrades under the empty id start from the settings. An initial level of
        // 1 gives index 0, which counts as unlocked; an initial level of 0 gives -1, which is
        // locked.
        if (id.empty()) {
            const auto* descriptor =
                GameSettings::Get().GetUpgradeSettings().GetUpgradeEconomyDescriptor(upgradeType,
                                                                                     id, true);
            levelIndex = descriptor == nullptr ? -1 : descriptor->InitialLevel() - 1;
        }
        found = levels.try_emplace(upgradeType, std::make_shared<UpgradeLevelContainer>(levelIndex))
                    .first;
    }
    return *found->second;
}

void PurchasesArea::RemoveUpgradeLevelContainer(const std::string& id, UpgradeType upgradeType) {
    if (auto found = _dedicatedUpgradeLevelContainers.find(id);
        found != _dedicatedUpgradeLevelContainers.end()) {
        // The object's inner map stays even when this empties it. A later GetUpgradeLevelContainer
        // call creates the record afresh at its starting level.
        found->second.erase(upgradeType);
    }
}

// Not const, because the lookup creates the shared record when it is missing.
bool PurchasesArea::IsUpgradeUnlocked(UpgradeType upgradeType) {
    return GetUpgradeLevelContainer("", upgradeType).LevelIndex() >= 0;
}

const PurchasesArea::DelayedUpgradeMap*
PurchasesArea::TryGetDelayedUpgradeMap(const std::string& id) const {
    auto found = _delayedUpgrades.find(id);
    return found == _delayedUpgrades.end() ? nullptr : &found->second;
}

bool PurchasesArea::IsUpgradeInProgress(const std::string& id, UpgradeType type) const {
    const DelayedUpgradeMap* upgrades = TryGetDelayedUpgradeMap(id);
    return upgrades != nullptr && upgrades->contains(type);
}

void PurchasesArea::StartUpgrade(const std::string& id, UpgradeType type, float interval) {
    TimeContainer timer(interval, GameSaveServices::Current().UtcNow());
    DelayedUpgradeMap& upgrades = _delayedUpgrades[id];
    upgrades.insert_or_assign(type, timer);
    // Passes the stored timer, not the local one, so handlers see the entry that
    // TryGetUpgradeTimeContainer returns.
    UpgradeStarted.Raise(type, id, upgrades.find(type)->second);
}

void PurchasesArea::StopUpgrade(const std::string& id, UpgradeType type) {
    auto found = _delayedUpgrades.find(id);
    if (found == _delayedUpgrades.end()) {
        return;
    }
    found->second.erase(type);
    // Dropping the emptied map keeps TryGetDelayedUpgradeMap returning null for an object whose
    // last upgrade was stopped.
    if (found->second.empty()) {
        _delayedUpgrades.erase(found);
    }
}

TimeContainer* PurchasesArea::TryGetUpgradeTimeContainer(const std::string& id, UpgradeType type) {
    auto upgrades = _delayedUpgrades.find(id);
    if (upgrades == _delayedUpgrades.end()) {
        return nullptr;
    }
    auto found = upgrades->second.find(type);
    return found == upgrades->second.end() ? nullptr : &found->second;
}

// The rod and the swimming tool count by purchase or by mission, the other two by mission alone.
// Nothing here checks whether a tool is already unlocked, so UnlockUpgrade is called for it on
// each run.
void PurchasesArea::ValidateTools() {
    GameSaveData& save = OwningSave(*this);
    GameSaveServices& services = GameSaveServices::Current();
    if (IsProductPurchased("FishingRodPurchase")
        || AreaOf<MissionsArea>(save).IsMissionCompleted("PurchaseFishingRod")) {
        services.UnlockUpgrade(UpgradeType::FishingRod);
    }
    if (AreaOf<MissionsArea>(save).IsMissionCompleted("DI_46_CollectTridentTool")) {
        services.UnlockUpgrade(UpgradeType::TridentTool);
    }
    if (IsProductPurchased("SwimmingToolPurchase")
        || AreaOf<MissionsArea>(save).IsMissionCompleted("PurchaseSwimmingTool")) {
        services.UnlockUpgrade(UpgradeType::SwimmingTool);
    }
    if (AreaOf<MissionsArea>(save).IsMissionCompleted("PurchaseLavaPump")) {
        services.UnlockUpgrade(UpgradeType::VacuumCleanerTool);
    }
}

void PurchasesArea::ValidateLevelBigMonument() {
    if (WasMysteryIslandOpened(std::string(LocationArea::MonumentIslandName))) {
        return;
    }
    GameSaveData& save = OwningSave(*this);
    const std::string playerStorage(PlayerStorage::kPlayerStorageId);
    if (AreaOf<ResourceStorageArea>(save).GetResource(playerStorage, ResourceType::SpecialMap)
        >= 1) {
        MysteryIslandWasOpened(std::string(LocationArea::MonumentIslandName));
        return;
    }
    // Integer division counts completed groups of stages: 45 paid stages give 45 / 20 = 2 parts,
    // and 19 give none. With 1 part held, 1 is added; a surplus is left alone.
    std::int32_t expectedParts =
        GetMultyStageProductPurchasesCount(std::string(kBigMonumentProduct))
        / kBigMonumentStagesPerMapPart;
    std::int32_t heldParts =
        AreaOf<ResourceStorageArea>(save).GetResource(playerStorage, ResourceType::SpecialMapPart);
    if (expectedParts > heldParts) {
        AreaOf<ResourceStorageArea>(save).AddResource(playerStorage, ResourceType::SpecialMapPart,
                                                      expectedParts - heldParts,
                                                      "BigMonumentErrorFix");
    }
}

void PurchasesArea::MysteryIslandWasOpened(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _openedMysteryIslands.insert(id);
    }
}

void PurchasesArea::TrackSuccessfulIAP(const std::string& id) {
    auto [entry, added] = _successfulIAPs.try_emplace(id, 0);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

// An empty list gives false.
bool PurchasesArea::HasSuccessfulIAPs(std::span<const std::string> ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [this](const std::string& id) { return HasSuccessfulIAP(id); });
}

// The mask is a plain, case-sensitive substring, not a pattern with wildcards.
bool PurchasesArea::HasSuccessfulIAPWithMask(std::string_view mask) const {
    return std::any_of(_successfulIAPs.begin(), _successfulIAPs.end(), [mask](const auto& entry) {
        return entry.first.find(mask) != std::string::npos;
    });
}

std::int32_t PurchasesArea::GetSuccessfulIAPCount(const std::string& id) const {
    return Runtime::GetValueOrDefault(_successfulIAPs, id, 0);
}

std::int32_t PurchasesArea::TotalSuccessfulIAPs() const {
    std::int32_t total = 0;
    for (const auto& [id, count] : _successfulIAPs) {
        // Summed with SafePlus because overflow of a plain signed addition is undefined in C++.
        total = Runtime::SafePlus(total, count);
    }
    return total;
}

bool PurchasesArea::IsIapOrderGranted(const std::string& orderId) const {
    // No list at all means no order was granted, so the optional is tested before it is read.
    return _grantedIapOrders
           && std::ranges::find(*_grantedIapOrders, orderId) != _grantedIapOrders->end();
}

bool PurchasesArea::MarkIapOrderGranted(const std::string& orderId) {
    if (IsIapOrderGranted(orderId)) {
        return false;
    }
    // The list is created with the first granted order; until then the optional stays empty, and
    // Fields() registers it with kIgnoreNull.
    if (!_grantedIapOrders) {
        _grantedIapOrders.emplace();
    }
    _grantedIapOrders->push_back(orderId);
    return true;
}

// With A and B granted and B and C pending, only B remains: C is not added, since pending does not
// mean granted. An empty pending list clears all the orders but leaves the list itself in place.
void PurchasesArea::KeepGrantedIapOrders(const std::vector<std::string>& pendingOrderIds) {
    if (_grantedIapOrders) {
        std::erase_if(*_grantedIapOrders, [&](const std::string& id) {
            return std::ranges::find(pendingOrderIds, id) == pendingOrderIds.end();
        });
    }
}

}  // namespace Game
