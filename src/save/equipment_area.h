#pragma once

// The hero's equipment in the save: every owned item in the order it was added, the key of the
// equipped item per kind, the first-item and ascension tutorial markers, the chest step and the
// inventory's sort. Items are shared records: the equipped map names them by key, and events
// hand out the item itself. Each change of the equipped set rebuilds the equipment boosts.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "save/tolerant_enum_collections.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class EquipmentArea {
public:
    using ItemPtr = std::shared_ptr<EquipmentItem>;
    using EquippedMap = TolerantEnumMap<EquipmentItemType, Runtime::Guid>;

    // The kind and the item; no item when the slot was emptied.
    Runtime::Event<EquipmentItemType, const ItemPtr&> InventoryItemEquipped;
    // The item and the placement it came from.
    Runtime::Event<const ItemPtr&, const std::string&> InventoryItemCollected;
    // The number of items marked new.
    Runtime::Event<int> NewInventoryItemsCountChanged;
    Runtime::Event<const ItemPtr&> EquipmentWasUpgraded;
    Runtime::Event<const ItemPtr&> EquipmentWasAscended;

    EquipmentArea() = default;
    EquipmentArea(const EquipmentArea&) = delete;
    EquipmentArea& operator=(const EquipmentArea&) = delete;

    const std::vector<ItemPtr>& GetInventory() const { return _inventory; }

    // The first item with the key, or nothing.
    ItemPtr GetItemFromInventory(const Runtime::Guid& key) const;
    ItemPtr GetItemFromInventory(const std::string& id, ItemRarity rarity) const;
    bool ContainsInventoryItem(const std::string& id) const;
    // Any item of the catalogue kind.
    bool ContainsInventoryItem(EquipmentItemType kind) const;
    int GetItemsCount(const std::string& id) const;
    int GetNewItemsCount(const std::string& id) const;
    int NewCollectedItemsCount() const;

    const EquippedMap& GetEquippedItems() const { return _equipment; }

    // The slot's key; the empty key for an empty slot.
    Runtime::Guid GetEquippedItemKey(EquipmentItemType kind) const;
    // The slot's item; nothing for an empty slot or a key no owned item has.
    ItemPtr GetEquippedItem(EquipmentItemType kind) const;
    bool IsItemTypeEquipped(EquipmentItemType kind) const;

    // The stats of the catalogue boosts the item has at the rarity, in authored order; nothing
    // (with an error) for an unknown id.
    static std::vector<StatType> GetEquipmentBoosts(const std::string& itemId, ItemRarity rarity);

    // The highest level among the items (of the kinds), at least 1.
    int GetInventoryMaxUpgradeLevel() const;
    int GetInventoryMaxUpgradeLevel(std::span<const EquipmentItemType> kinds) const;

    // The item is taken by value: a caller may pass an element of the inventory itself.
    // Validates the item, marks it new, moves the tutorial steps (unless `ignoreTutorial`),
    // reports it, appends it and raises InventoryItemCollected and the new count. Never equips.
    void CollectItem(ItemPtr item, const std::string& placement, bool ignoreTutorial);
    // Removes that very item, unequipping it first when it is equipped (so a slot never names
    // an item that is not owned), then reports the loss and the new count.
    void RemoveItem(ItemPtr item, const std::string& placement);
    void ClearNewCollectedItems();
    // Puts the item in the slot of its catalogue kind, rebuilds the equipment boosts, raises
    // InventoryItemEquipped and then the stat events of the previous and the new item.
    void EquipItem(ItemPtr item);
    // Nothing for an empty slot.
    void UnEquipItem(EquipmentItemType kind);
    // An equipped item whose level or rarity changed: rebuilds the boosts and raises its stats.
    void UpdateItemIfEquipped(const EquipmentItem& item);
    // Equips the first item with the id and rarity, else the first with the id at any rarity,
    // adding a Common level-1 item without the collect steps only when the id is not owned, so
    // repeated calls never add copies.
    void EnsureItemEquipped(const std::string& id, ItemRarity rarity);
    // The arena section's default weapon, owned and equipped.
    void EquipDefaultWeapon();

    void UpgradeEquipmentEvent(const ItemPtr& item) { EquipmentWasUpgraded.Raise(item); }

    void AscendEquipmentEvent(const ItemPtr& item) { EquipmentWasAscended.Raise(item); }

    bool IsFirstEquippedItemWasCollected() const { return _isFirstEquippedItemWasCollected; }

    bool IsFirstEquippedItemWasSpawned() const { return _isFirstEquippedItemWasSpawned; }

    void SetIsFirstEquippedItemWasSpawned(bool value) { _isFirstEquippedItemWasSpawned = value; }

    // -1: not started.
    std::int32_t FirstEquippedItemTutorialStep() const { return _firstEquippedItemTutorialStep; }

    void SetFirstEquippedItemTutorialStep(std::int32_t value) {
        _firstEquippedItemTutorialStep = value;
    }

    std::int32_t FirstSwordTutorialStep() const { return _firstSwordTutorialStep; }

    void SetFirstSwordTutorialStep(std::int32_t value) { _firstSwordTutorialStep = value; }

    bool IsAscensionTutorialPrepared() const { return _isAscensionTutorialPrepared; }

    void SetIsAscensionTutorialPrepared(bool value) { _isAscensionTutorialPrepared = value; }

    bool IsFirstAscensionTutorial() const { return _isFirstAscensionTutorial; }

    void SetIsFirstAscensionTutorial(bool value) { _isFirstAscensionTutorial = value; }

    std::int32_t ChestCollectStep() const { return _chestCollectStep; }

    void SetChestCollectStep(std::int32_t value) { _chestCollectStep = value; }

    // The offer section's coin-chest contents for the chests collected so far.
    SettingsRecords::ChestResourceSet GetChestResourceSet() const;

    bool ForcedChestMoneyXFactor() const { return _forcedChestMoneyXFactor; }

    void SetForcedChestMoneyXFactor(bool value) { _forcedChestMoneyXFactor = value; }

    std::int32_t SelectedInventorySorter() const { return _selectedInventorySorter; }

    // A newly chosen sort starts descending.
    void SetSelectedInventorySorter(std::int32_t value) {
        _selectedInventorySorter = value;
        _inventorySortedDescending = true;
    }

    bool InventorySortedDescending() const { return _inventorySortedDescending; }

    void SetInventorySortedDescending(bool value) { _inventorySortedDescending = value; }

    template <class Self = EquipmentArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_inventory", &Self::_inventory),
            Field("_equipment", &Self::_equipment),
            Field("_isFirstEquippedItemWasCollected", &Self::_isFirstEquippedItemWasCollected),
            Field("_isFirstEquippedItemWasSpawned", &Self::_isFirstEquippedItemWasSpawned),
            Field("_firstEquippedItemTutorialStep", &Self::_firstEquippedItemTutorialStep),
            Field("_firstSwordTutorialStep", &Self::_firstSwordTutorialStep),
            Field("_isAscensionTutorialPrepared", &Self::_isAscensionTutorialPrepared),
            Field("_isFirstAscensionTutorial", &Self::_isFirstAscensionTutorial),
            Field("_chestCollectStep", &Self::_chestCollectStep),
            Field("_forcedChestMoneyXFactor", &Self::_forcedChestMoneyXFactor),
            Field("_selectedInventorySorter", &Self::_selectedInventorySorter),
            Field("_inventorySortedDescending", &Self::_inventorySortedDescending),
        };
    }

private:
    // The analytics source and custom data of a collected or lost item.
    void TrackItemChange(bool lost, const EquipmentItem& item, int count,
                         const std::string& placement);

    std::vector<ItemPtr> _inventory;
    EquippedMap _equipment;
    bool _isFirstEquippedItemWasCollected = false;
    bool _isFirstEquippedItemWasSpawned = false;
    std::int32_t _firstEquippedItemTutorialStep = -1;
    std::int32_t _firstSwordTutorialStep = -1;
    bool _isAscensionTutorialPrepared = false;
    bool _isFirstAscensionTutorial = true;
    std::int32_t _chestCollectStep = 0;
    bool _forcedChestMoneyXFactor = false;
    std::int32_t _selectedInventorySorter = 0;
    bool _inventorySortedDescending = true;
};

// Compiled in equipment_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(EquipmentArea);

}  // namespace Game
