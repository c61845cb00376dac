#pragma once

// The products the player unlocked (one-off, endless and multi-stage), the blueprints found and
// used, the mystery islands opened, the upgrade levels and the upgrades being built, the upgrade
// screen's rewarded money and the count of completed in-app purchases per product. Receivers in
// the world record their purchases here under their own entity id. Nothing here saves by itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "save/time_container.h"
#include "save/tolerant_enum_collections.h"
#include "save/upgrade_level_container.h"
#include "settings/upgrade_type.h"

namespace Game {

class PurchasesArea {
public:
    using StringSet = Runtime::OrderedSet<std::string>;
    using CountMap = Runtime::OrderedMap<std::string, std::int32_t>;
    using DelayedUpgradeMap = TolerantEnumMap<UpgradeType, TimeContainer>;
    using UpgradeLevelMap = TolerantEnumMap<UpgradeType, std::shared_ptr<UpgradeLevelContainer>>;

    // Raised after PurchaseBlueprintProduct added a blueprint (product id).
    Runtime::Event<const std::string&> BlueprintPurchased;
    // (type, object id, the new timer) after StartUpgrade stored it.
    Runtime::Event<UpgradeType, const std::string&, const TimeContainer&> UpgradeStarted;
    // After SetAdditionalUpgradeSlotCount changed the count.
    Runtime::Event<> UpgradeSlotCountChanged;

    PurchasesArea() = default;
    PurchasesArea(const PurchasesArea&) = delete;
    PurchasesArea& operator=(const PurchasesArea&) = delete;

    bool IsProductPurchased(const std::string& id) const { return _purchasedProducts.contains(id); }

    // Trees count as bought already (set by a data migration of older saves).
    bool PrepurchasedTrees() const { return _prepurchasedTrees; }

    void SetPrepurchasedTrees(bool value) { _prepurchasedTrees = value; }

    void PurchaseProduct(const std::string& id, bool permanently);

    // False, changing nothing, for a permanent purchase; otherwise the id is no longer
    // purchased.
    bool RevertProductPurchase(const std::string& id);

    bool HasProductSpecialPurchaseTransaction(const std::string& id) const {
        return _productSpecialTransactions.contains(id);
    }

    void AddProductSpecialPurchaseTransaction(const std::string& id) {
        _productSpecialTransactions.insert(id);
    }

    void RemoveProductSpecialPurchaseTransaction(const std::string& id) {
        _productSpecialTransactions.erase(id);
    }

    // An endless product stores its purchases minus one: -1 before the first purchase (the
    // level its price is taken for), 0 after it.
    void PurchaseEndlessProduct(const std::string& id);
    std::int32_t GetEndlessProductPurchasesCount(const std::string& id) const;

    // The stages paid of a multi-stage product, 0 when none.
    std::int32_t GetMultyStageProductPurchasesCount(const std::string& id) const;
    void PurchaseMultyStageProduct(const std::string& id);

    // The orders done within the current stage, 0 when none.
    std::int32_t GetMultyStageProductOrderDoneCount(const std::string& id) const;
    void SetMultyStageProductOrderDoneCount(const std::string& id, std::int32_t value);

    // Trees count as pre-purchased: for this save (set by a data migration) or by the settings.
    bool PrePurchasedTrees() const;

    // The receiver's purchase completed without the player paying: by the island's receiver
    // object when there is one, else here (the blueprint bought when the product needs one, the
    // receiver's storage filled up to the price, the purchase recorded). Nothing for a receiver
    // already purchased.
    void ForcePurchaseProduct(const std::string& productId, const std::string& receiverId,
                              bool permanently);

    // The receiver's purchase undone, with or without the product's blueprint: its storage is
    // cleared and the island's receiver object, when there is one, un-purchases itself.
    // Nothing for a receiver not purchased or purchased permanently.
    void RevertProductPurchaseForce(const std::string& productId, const std::string& receiverId,
                                    bool withBlueprint);

    // For a live-event island being cleared: the receiver's special transaction goes; a
    // purchase that is not permanent is reverted with the blueprint, and the storages of the
    // receiver, its storage id and its entity id are cleared.
    void TryTotalyRemoveProductRecord(const std::string& productId, const std::string& receiverId,
                                      const std::string& storageId,
                                      const std::string& storageEntityId);

    bool IsProductBlueprintPurchased(const std::string& id) const {
        return _purchasedProductBlueprints.contains(id);
    }

    // When not yet owned: reports the item, adds the blueprint and raises BlueprintPurchased.
    void PurchaseBlueprintProduct(const std::string& id);

    // True when the blueprint was there.
    bool RevertBlueprintProductPurchase(const std::string& id);

    std::int32_t GetPurchasedBlueprintsCount() const {
        return static_cast<std::int32_t>(_purchasedProductBlueprints.size());
    }

    bool IsProductBlueprintUsed(const std::string& id) const {
        return _usedProductBlueprints.contains(id);
    }

    void UseBlueprintProduct(const std::string& id) { _usedProductBlueprints.insert(id); }

    std::int32_t UpgradeScreenMoneyRewardUseCount() const {
        return _upgradeScreenMoneyRewardUseCount;
    }

    void SetUpgradeScreenMoneyRewardUseCount(std::int32_t value) {
        _upgradeScreenMoneyRewardUseCount = value;
    }

    Runtime::DateTime LastUpgradeScreenMoneyTime() const { return _lastUpgradeScreenMoneyTime; }

    void SetLastUpgradeScreenMoneyTime(Runtime::DateTime value) {
        _lastUpgradeScreenMoneyTime = value.ToUniversalTime();
    }

    std::int32_t AdditionalUpgradeSlotCount() const { return _additionalUpgradeSlotCount; }

    void SetAdditionalUpgradeSlotCount(std::int32_t value) {
        if (std::exchange(_additionalUpgradeSlotCount, value) != value) {
            UpgradeSlotCountChanged.Raise();
        }
    }

    // The upgrade level of an object (the empty id: the player's own upgrades shared by every
    // building of the type), created when missing: at the settings' initial level - 1 for the
    // empty id (-1 without a descriptor), at 0 for any other id.
    UpgradeLevelContainer& GetUpgradeLevelContainer(const std::string& id, UpgradeType upgradeType);

    const Runtime::OrderedMap<std::string, UpgradeLevelMap>&
    DedicatedUpgradeLevelContainers() const {
        return _dedicatedUpgradeLevelContainers;
    }

    // Forgets the object's record of that type; its records of other types stay.
    void RemoveUpgradeLevelContainer(const std::string& id, UpgradeType upgradeType);

    // The player's own upgrade of the type has a level of 0 or more.
    bool IsUpgradeUnlocked(UpgradeType upgradeType);

    // The upgrades being built, per object id and type.
    const Runtime::OrderedMap<std::string, DelayedUpgradeMap>& DelayedUpgrades() const {
        return _delayedUpgrades;
    }

    const DelayedUpgradeMap* TryGetDelayedUpgradeMap(const std::string& id) const;
    bool IsUpgradeInProgress(const std::string& id, UpgradeType type) const;

    // A timer of `interval` seconds from the game clock's now replaces any earlier one of the
    // object and type; then UpgradeStarted.
    void StartUpgrade(const std::string& id, UpgradeType type, float interval);

    // The object's entry goes with its last upgrade.
    void StopUpgrade(const std::string& id, UpgradeType type);

    TimeContainer* TryGetUpgradeTimeContainer(const std::string& id, UpgradeType type);

    // Repairs run each time the hero is enabled: tools bought or taught by a mission are
    // unlocked in the upgrade controller.
    void ValidateTools();

    // Repairs run each time the hero is enabled: the monument island counts as opened when the
    // player holds its map; otherwise missing map parts of the paid monument stages are given.
    void ValidateLevelBigMonument();

    bool WasMysteryIslandOpened(const std::string& islandId) const {
        return _openedMysteryIslands.contains(islandId);
    }

    // Ignored for a blank id.
    void MysteryIslandWasOpened(const std::string& id);

    // Counts a completed in-app purchase of the product.
    void TrackSuccessfulIAP(const std::string& id);

    bool HasSuccessfulIAP(const std::string& id) const { return _successfulIAPs.contains(id); }

    bool HasSuccessfulIAPs(std::span<const std::string> ids) const;

    // Whether a product whose id contains `mask` was bought.
    bool HasSuccessfulIAPWithMask(std::string_view mask) const;

    const CountMap& GetSuccessfulIAPs() const { return _successfulIAPs; }

    std::int32_t GetSuccessfulIAPCount(const std::string& id) const;

    // The purchases of all products.
    std::int32_t TotalSuccessfulIAPs() const;

    // Store orders whose goods were given: an order the store still lists as pending after a
    // crash is then acknowledged without a second grant.
    bool IsIapOrderGranted(const std::string& orderId) const;
    // False when the order was already granted.
    bool MarkIapOrderGranted(const std::string& orderId);
    // Forgets the granted orders the store no longer lists.
    void KeepGrantedIapOrders(const std::vector<std::string>& pendingOrderIds);

    template <class Self = PurchasesArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_purchasedProducts", &Self::_purchasedProducts),
            Field("_permanentlyPurchasedProducts", &Self::_permanentlyPurchasedProducts),
            Field("_productSpecialTransactions", &Self::_productSpecialTransactions),
            Field("_purchasedEndlessProducts", &Self::_purchasedEndlessProducts),
            Field("_purchasedProductBlueprints", &Self::_purchasedProductBlueprints),
            Field("_usedProductBlueprints", &Self::_usedProductBlueprints),
            Field("_prepurchasedTrees", &Self::_prepurchasedTrees),
            Field("_purchasedMultyStageProducts", &Self::_purchasedMultyStageProducts),
            Field("_purchasedMultyStageProductsOrderDone",
                  &Self::_purchasedMultyStageProductsOrderDone),
            Field("_upgradeScreenMoneyRewardUseCount", &Self::_upgradeScreenMoneyRewardUseCount),
            Field("_lastUpgradeScreenMoneyTime", &Self::_lastUpgradeScreenMoneyTime),
            Field("_delayedUpgrades", &Self::_delayedUpgrades),
            Field("_additionalUpgradeSlotCount", &Self::_additionalUpgradeSlotCount),
            Field("_openedMysteryIslands", &Self::_openedMysteryIslands),
            Field("_successfulIAPs", &Self::_successfulIAPs),
            Field("_dedicatedUpgradeLevelContainers", &Self::_dedicatedUpgradeLevelContainers),
            Field("_grantedIapOrders", &Self::_grantedIapOrders, Runtime::kIgnoreNull),
        };
    }

private:
    std::optional<std::vector<std::string>> _grantedIapOrders;

    StringSet _purchasedProducts;
    StringSet _permanentlyPurchasedProducts;
    StringSet _productSpecialTransactions;
    CountMap _purchasedEndlessProducts;
    StringSet _purchasedProductBlueprints;
    StringSet _usedProductBlueprints;
    bool _prepurchasedTrees = false;
    CountMap _purchasedMultyStageProducts;
    CountMap _purchasedMultyStageProductsOrderDone;
    std::int32_t _upgradeScreenMoneyRewardUseCount = 0;
    Runtime::DateTime _lastUpgradeScreenMoneyTime = Runtime::DateTime::MinValue().ToUniversalTime();
    Runtime::OrderedMap<std::string, DelayedUpgradeMap> _delayedUpgrades;
    std::int32_t _additionalUpgradeSlotCount = 0;
    StringSet _openedMysteryIslands;
    CountMap _successfulIAPs;
    Runtime::OrderedMap<std::string, UpgradeLevelMap> _dedicatedUpgradeLevelContainers;
};

// Compiled in purchases_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(PurchasesArea);

}  // namespace Game
