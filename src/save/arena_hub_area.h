#pragma once

// The arenas and the raid hub in the save: the arena hub store's rotating product slots with a
// purchase record per product, each arena's clock and visits of the day, the clocks of the free
// health potions and orb shards, the bonus-loot flag, and the equipment shop's memory of its
// offers per item kind.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "resources/equipment_types.h"
#include "save/time_container.h"
#include "save/time_limited_purchase_data.h"
#include "save/tolerant_enum_collections.h"
#include "settings/player_character_types.h"

namespace Game {

class ArenaHubArea {
public:
    ArenaHubArea() = default;
    ArenaHubArea(const ArenaHubArea&) = delete;
    ArenaHubArea& operator=(const ArenaHubArea&) = delete;

    Runtime::DateTime LastHealthPotionsRewardedTime() const;

    void SetLastHealthPotionsRewardedTime(Runtime::DateTime value);

    // The Unix epoch for an index never rewarded.
    Runtime::DateTime GetLastOrbsShardsRewardedTime(std::int32_t index) const;

    void SetLastOrbsShardsRewardedTime(std::int32_t index, Runtime::DateTime value);

    // The arena's clock, created empty when missing.
    TimeContainer& GetArenaTimeContainer(const std::string& arenaId) {
        return _arenaTimeContainers[arenaId];
    }

    std::int32_t GetArenaVisitCount(const std::string& arenaId) const;

    void SetArenaVisitCount(const std::string& arenaId, std::int32_t count) {
        _arenaVisitCounts.insert_or_assign(arenaId, count);
    }

    // One more visit within a day of the arena clock's last iteration; else the first again.
    void AddArenaVisitCount(const std::string& arenaId);

    bool IsBonusLootCollected() const { return _isBonusLootCollected; }

    void SetIsBonusLootCollected(bool value) { _isBonusLootCollected = value; }

    bool ShopItemsWasOffered(EquipmentItemType kind) const {
        return _lastOfferedShopItems.contains(kind);
    }

    void InitializeShopInventoryItemType(EquipmentItemType kind) {
        _lastOfferedShopItems.try_emplace(kind, std::string());
    }

    // A blank item is ignored.
    void SetLastOfferedShopItem(EquipmentItemType kind, const std::string& item);

    // Null for a kind never offered.
    const std::string* GetLastOfferedShopItem(EquipmentItemType kind) const;

    void InitializeRandomShopInventoryItemType(EquipmentItemType kind) {
        _randomOfferedShopItems.try_emplace(kind, false);
    }

    void SetRandomOfferedShopItem(EquipmentItemType kind, bool value) {
        _randomOfferedShopItems.insert_or_assign(kind, value);
    }

    // Creates a false entry for a kind without one.
    bool IsRandomOfferedShopItem(EquipmentItemType kind);

    Runtime::DateTime LastShopItemsOfferTime() const { return _lastShopItemsOfferTime; }

    void SetLastShopItemsOfferTime(Runtime::DateTime value) { _lastShopItemsOfferTime = value; }

    // One record per product of the settings, created on first use; a change of the number of
    // products replaces every record and fills the slots anew.
    const std::vector<TimeLimitedPurchaseData>& GetArenaHubStorePurchasesData();

    // The record of product `idx`, where its purchases are counted; none past the list.
    TimeLimitedPurchaseData* FindArenaHubStorePurchaseData(std::int32_t idx);

    // The product index of each slot, grown from the free products, trimmed to the slot count,
    // or with each product that may no longer stay replaced.
    const std::vector<std::int32_t>& GetArenaHubStoreActiveProductsIdx();

    // Fills the slots with the first products priced in known resources (when the list exists).
    void SetUpInitialArenaHubIndexes(std::int32_t totalProductsSlots);

    // The products in no slot and priced in known resources, least often sold first (then in
    // product order), at most `count` of them.
    std::vector<std::int32_t> GetNextFreeArenaHubStoreIdxs(std::int32_t count);

    // The first of those, or none.
    std::optional<std::int32_t> GetNextFreeArenaHubStoreIdx();

    // Whether the product may stay in its slot: not bought up, and unlimited or priced in a
    // known resource within its sale period (device clock).
    bool CheckArenaHubStoreProductValidity(std::int32_t idx);

    // Puts the next free product into the slot holding `idx` and ends the period of `idx`;
    // returns the new product. Without a free product nothing changes and none is returned,
    // with a warning.
    std::optional<std::int32_t> ReplaceHubStoreActiveIndex(std::int32_t idx);

    // Fresh records for `totalProducts` products.
    void WipeArenaHubStoreData(std::int32_t totalProducts);

    // The arena section's ability demo at the stored index; the index then moves on, so each
    // call shows the next demo of the list.
    AbilityAttackType GetNextAbilityDemo();

    template <class Self = ArenaHubArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_lastHealthPotionsRewardedTime", &Self::_lastHealthPotionsRewardedTime),
            Field("_lastOrbsShardsRewardedTimes", &Self::_lastOrbsShardsRewardedTimes),
            Field("_arenaTimeContainers", &Self::_arenaTimeContainers),
            Field("_arenaVisitCounts", &Self::_arenaVisitCounts),
            Field("_abilityDemoIndex", &Self::_abilityDemoIndex),
            Field("_isBonusLootCollected", &Self::_isBonusLootCollected),
            Field("_lastOfferedShopItems", &Self::_lastOfferedShopItems),
            Field("_randomOfferedShopItems", &Self::_randomOfferedShopItems),
            Field("_lastShopItemsOfferTime", &Self::_lastShopItemsOfferTime),
            Field("_arenaHubStorePurchases", &Self::_arenaHubStorePurchases),
            Field("_arenaHubStoreActiveProductsIdx", &Self::_arenaHubStoreActiveProductsIdx),
        };
    }

private:
    // Whether the product's price is a resource the player knows.
    bool IsPriceKnown(std::int32_t idx);

    std::vector<TimeLimitedPurchaseData>& Purchases();

    std::int32_t _lastHealthPotionsRewardedTime = 0;
    Runtime::OrderedMap<std::int32_t, std::int32_t> _lastOrbsShardsRewardedTimes;
    Runtime::OrderedMap<std::string, TimeContainer> _arenaTimeContainers;
    Runtime::OrderedMap<std::string, std::int32_t> _arenaVisitCounts;
    std::int32_t _abilityDemoIndex = 0;
    bool _isBonusLootCollected = false;
    TolerantEnumMap<EquipmentItemType, std::string> _lastOfferedShopItems;
    TolerantEnumMap<EquipmentItemType, bool> _randomOfferedShopItems;
    Runtime::DateTime _lastShopItemsOfferTime = Runtime::DateTime::MinValue();
    // Null until first used.
    std::optional<std::vector<TimeLimitedPurchaseData>> _arenaHubStorePurchases;
    std::optional<std::vector<std::int32_t>> _arenaHubStoreActiveProductsIdx;
};

// Compiled in arena_hub_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(ArenaHubArea);

}  // namespace Game
