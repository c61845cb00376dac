/*
 * Keeps the hero's owned items and works out which of them are worn. Queries scan the inventory
 * list, while the equipped map holds only keys, so finding a slot's item means reading its key and
 * then searching the inventory for it. An item's kind and boosts come from the game settings by
 * id. Each change to a slot runs in a fixed order: the map is written, BoostsArea rebuilds its
 * equipment bonus, InventoryItemEquipped is raised, and the stat events follow, so listeners read
 * the new values. Collecting and removing also report to the current GameSaveServices with the
 * save's location.
 */
#include "save/equipment_area.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/offer_settings.h"

namespace Game {

RUNTIME_RECORD_PART(EquipmentArea)

namespace {

// Analytics sources of items: bought in the store, or found in the game.
constexpr int kItemSourceIap = 5;
constexpr int kItemSourceGame = 1;

// Matches "iap" anywhere in the placement and in any letter case, so "iap_pack" and "IAP_offer"
// both give 5, while "chest" gives 1.
int ParseItemSourceType(const std::string& placement) {
    std::string lower(placement);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("iap") != std::string::npos ? kItemSourceIap : kItemSourceGame;
}

// The kind is looked up by id on each call, not read from the item, so it follows the installed
// settings.
EquipmentItemType KindOf(const EquipmentItem& item) {
    return GameSettings::Get().GetEquipmentType(item.Id());
}

// The first owned item that `match` accepts, or nothing.
template <class Match>
EquipmentArea::ItemPtr FindItem(const std::vector<EquipmentArea::ItemPtr>& inventory, Match match) {
    auto found =
        std::find_if(inventory.begin(), inventory.end(), [&](const EquipmentArea::ItemPtr& item) {
            // Null entries are passed over here and in CountItems, so the matchers can take a
            // reference without checking.
            return item != nullptr && match(*item);
        });
    return found == inventory.end() ? nullptr : *found;
}

template <class Match>
int CountItems(const std::vector<EquipmentArea::ItemPtr>& inventory, Match match) {
    return static_cast<int>(
        std::count_if(inventory.begin(), inventory.end(), [&](const EquipmentArea::ItemPtr& item) {
            return item != nullptr && match(*item);
        }));
}

}  // namespace

EquipmentArea::ItemPtr EquipmentArea::GetItemFromInventory(const Runtime::Guid& key) const {
    return FindItem(_inventory, [&](const EquipmentItem& item) { return item.Key() == key; });
}

EquipmentArea::ItemPtr EquipmentArea::GetItemFromInventory(const std::string& id,
                                                           ItemRarity rarity) const {
    return FindItem(_inventory, [&](const EquipmentItem& item) {
        return item.Id() == id && item.Rarity() == rarity;
    });
}

bool EquipmentArea::ContainsInventoryItem(const std::string& id) const {
    return GetItemsCount(id) > 0;
}

bool EquipmentArea::ContainsInventoryItem(EquipmentItemType kind) const {
    return FindItem(_inventory, [&](const EquipmentItem& item) { return KindOf(item) == kind; })
           != nullptr;
}

int EquipmentArea::GetItemsCount(const std::string& id) const {
    return CountItems(_inventory, [&](const EquipmentItem& item) { return item.Id() == id; });
}

int EquipmentArea::GetNewItemsCount(const std::string& id) const {
    return CountItems(_inventory,
                      [&](const EquipmentItem& item) { return item.Id() == id && item.IsNew(); });
}

int EquipmentArea::NewCollectedItemsCount() const {
    return CountItems(_inventory, [](const EquipmentItem& item) { return item.IsNew(); });
}

// A slot missing from the map and a slot that stores the empty key read the same, so callers need
// just one test for "nothing equipped".
Runtime::Guid EquipmentArea::GetEquippedItemKey(EquipmentItemType kind) const {
    auto found = _equipment.find(kind);
    return found == _equipment.end() ? Runtime::Guid::Empty() : found->second;
}

EquipmentArea::ItemPtr EquipmentArea::GetEquippedItem(EquipmentItemType kind) const {
    Runtime::Guid key = GetEquippedItemKey(kind);
    // The empty key is ruled out before the search; otherwise an owned item with no key yet would
    // be taken for the content of an empty slot.
    return key == Runtime::Guid::Empty() ? nullptr : GetItemFromInventory(key);
}

bool EquipmentArea::IsItemTypeEquipped(EquipmentItemType kind) const {
    return GetEquippedItemKey(kind) != Runtime::Guid::Empty();
}

// A stat is listed once per boost, so two HealthBonus boosts at one rarity give HealthBonus twice;
// the list is not reduced here.
std::vector<StatType> EquipmentArea::GetEquipmentBoosts(const std::string& itemId,
                                                        ItemRarity rarity) {
    std::vector<StatType> stats;
    const GameSettings::InventoryItemEconomyDescriptor* descriptor =
        GameSettings::Get().GetEquipmentDescriptor(itemId);
    if (descriptor == nullptr) {
        Runtime::Console::LogError("Equipment item with Id " + itemId + " was not found.");
        return stats;
    }
    for (const GameSettings::RarityBoost& boost : descriptor->GetBoosts(rarity)) {
        stats.push_back(boost.Boost().Stat());
    }
    return stats;
}

int EquipmentArea::GetInventoryMaxUpgradeLevel() const {
    return GetInventoryMaxUpgradeLevel({});
}

// An empty span means no filter, which is how the overload without arguments covers the whole
// inventory. The search starts from 1, so an empty inventory, or one with no item of the kinds,
// gives 1.
int EquipmentArea::GetInventoryMaxUpgradeLevel(std::span<const EquipmentItemType> kinds) const {
    const GameSettings& settings = GameSettings::Get();
    int highest = 1;
    for (const ItemPtr& item : _inventory) {
        if (item == nullptr
            || (!kinds.empty()
                && std::find(kinds.begin(), kinds.end(), KindOf(*item)) == kinds.end())) {
            continue;
        }
        highest = std::max(highest, settings.InventorySettingsData().GetItemLevel(*item));
    }
    return highest;
}

// The count is passed in because the two callers take it at different moments: CollectItem before
// the item is added, RemoveItem after it is erased.
void EquipmentArea::TrackItemChange(bool lost, const EquipmentItem& item, int count,
                                    const std::string& placement) {
    GameSaveServices& services = GameSaveServices::Current();
    int source = ParseItemSourceType(placement);
    const std::string& location = AreaOf<LocationArea>(OwningSave(*this)).CurrentLocation();
    if (lost) {
        services.TrackEquipmentItemLoss(item.Id(), count, source, placement, location);
    } else {
        services.TrackEquipmentItem(item.Id(), count, source, placement, location);
    }
}

void EquipmentArea::CollectItem(ItemPtr item, const std::string& placement, bool ignoreTutorial) {
    item->Validate();
    item->SetIsNew(true);
    _isFirstEquippedItemWasCollected = true;
    if (!ignoreTutorial) {
        EquipmentItemType kind = KindOf(*item);
        // A first item of a real kind sets the first-item step to 0, and a weapon also sets the
        // sword step to 10. When a helmet came first, a later first weapon lands in the other
        // branch and gets sword step 0. An item of kind None moves neither.
        if (_firstEquippedItemTutorialStep < 0 && kind != EquipmentItemType::None) {
            _firstEquippedItemTutorialStep = 0;
            if (kind == EquipmentItemType::Weapon) {
                _firstSwordTutorialStep = 10;
            }
        } else if (_firstSwordTutorialStep < 0 && kind == EquipmentItemType::Weapon) {
            _firstSwordTutorialStep = 0;
        }
    }
    // Counted before the append, so it is the number of copies with the same id and rarity owned
    // until now: the first copy reports 0, the second 1.
    int copies = CountItems(_inventory, [&](const EquipmentItem& owned) {
        return owned.Id() == item->Id() && owned.Rarity() == item->Rarity();
    });
    TrackItemChange(false, *item, copies, placement);
    // Appended before the events, so listeners already find the item in the inventory and the
    // new-item count includes it.
    _inventory.push_back(item);
    InventoryItemCollected.Raise(item, placement);
    NewInventoryItemsCountChanged.Raise(NewCollectedItemsCount());
}

void EquipmentArea::RemoveItem(ItemPtr item, const std::string& placement) {
    EquipmentItemType kind = KindOf(*item);
    // The empty-key test keeps an item without a key from matching an empty slot. The last test
    // compares the objects themselves, so a different object that shares the key does not empty
    // the slot.
    if (item->Key() != Runtime::Guid::Empty() && GetEquippedItemKey(kind) == item->Key()
        && GetItemFromInventory(item->Key()) == item) {
        // Must come before the erase: UnEquipItem looks the item up in the inventory to learn
        // which stats to announce.
        UnEquipItem(kind);
    }
    // Compares pointers, so another copy with the same id and rarity stays.
    auto found = std::find(_inventory.begin(), _inventory.end(), item);
    if (found != _inventory.end()) {
        _inventory.erase(found);
    }
    TrackItemChange(true, *item, GetItemsCount(item->Id()), placement);
    NewInventoryItemsCountChanged.Raise(NewCollectedItemsCount());
}

void EquipmentArea::ClearNewCollectedItems() {
    for (const ItemPtr& item : _inventory) {
        if (item != nullptr) {
            item->SetIsNew(false);
        }
    }
    // Zero needs no recount, as each item was just cleared; it is raised even when nothing was
    // marked new.
    NewInventoryItemsCountChanged.Raise(0);
}

// The slot stores just the key and nothing is added to the inventory, so the item has to be owned
// already for GetEquippedItem to find it.
void EquipmentArea::EquipItem(ItemPtr item) {
    EquipmentItemType kind = KindOf(*item);
    std::vector<StatType> stats;
    // The old item's stats are gathered before its key is overwritten, since a stat that only the
    // old item boosted changes as well.
    if (ItemPtr previous = GetEquippedItem(kind)) {
        stats = GetEquipmentBoosts(previous->Id(), previous->Rarity());
    }
    _equipment.insert_or_assign(kind, item->Key());
    GameSaveData& save = OwningSave(*this);
    AreaOf<BoostsArea>(save).RecalculateEquipmentBonus();
    InventoryItemEquipped.Raise(kind, item);
    std::vector<StatType> added = GetEquipmentBoosts(item->Id(), item->Rarity());
    stats.insert(stats.end(), added.begin(), added.end());
    AreaOf<BoostsArea>(save).InvokeBonusRecalculatedEvents(stats);
}

void EquipmentArea::UnEquipItem(EquipmentItemType kind) {
    Runtime::Guid key = GetEquippedItemKey(kind);
    if (key == Runtime::Guid::Empty()) {
        return;
    }
    ItemPtr item = GetItemFromInventory(key);
    _equipment.erase(kind);
    GameSaveData& save = OwningSave(*this);
    AreaOf<BoostsArea>(save).RecalculateEquipmentBonus();
    InventoryItemEquipped.Raise(kind, nullptr);
    // A key that no owned item has still empties the slot and raises the equip event, but there
    // are no boosts to announce.
    if (item != nullptr) {
        AreaOf<BoostsArea>(save).InvokeBonusRecalculatedEvents(
            GetEquipmentBoosts(item->Id(), item->Rarity()));
    }
}

void EquipmentArea::UpdateItemIfEquipped(const EquipmentItem& item) {
    Runtime::Guid key = GetEquippedItemKey(KindOf(item));
    // Another item of the same kind may fill the slot; a change to an unworn item leaves the bonus
    // as it is.
    if (key == Runtime::Guid::Empty() || key != item.Key()) {
        return;
    }
    GameSaveData& save = OwningSave(*this);
    AreaOf<BoostsArea>(save).RecalculateEquipmentBonus();
    AreaOf<BoostsArea>(save).InvokeBonusRecalculatedEvents(
        GetEquipmentBoosts(item.Id(), item.Rarity()));
}

void EquipmentArea::EnsureItemEquipped(const std::string& id, ItemRarity rarity) {
    ItemPtr item = GetItemFromInventory(id, rarity);
    if (item == nullptr) {
        item = FindItem(_inventory, [&](const EquipmentItem& owned) { return owned.Id() == id; });
    }
    if (item == nullptr) {
        item = std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1);
        _inventory.push_back(item);
    }
    // Runs even when the item is already in its slot, so the boosts are rebuilt and the events
    // raised again.
    EquipItem(item);
}

void EquipmentArea::EquipDefaultWeapon() {
    EnsureItemEquipped(GameSettings::Get().GetArenaSettings().DefaultWeapon(), ItemRarity::Common);
}

GameSettings::ChestResourceSet EquipmentArea::GetChestResourceSet() const {
    return GameSettings::Get().GetChestResourceSet(_chestCollectStep);
}

}  // namespace Game
