/*
 * Keeps outfit state as sets of string ids, one record per character, in a map owned by the
 * wardrobe record. Callers fetch a character's record by type, handle null when none was added,
 * and then change its sets directly. Buying, wearing and marking as new are independent: an action
 * that needs several of them makes several calls. Both classes name their saved members in Fields.
 */
#pragma once

// The wardrobe's saved record: per character the outfit items owned, worn and still marked new,
// and the categories whose one-time helmet removal was done; the number of times the buy-outfit
// screen was opened and the three one-shot wardrobe tutorials.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"
#include "save/tolerant_enum_collections.h"
#include "settings/wardrobe_character_type.h"

namespace Game {

// The sets hold an id once at most, so adding it again changes nothing, and neither does erasing
// one that is absent.
class CharacterOutfitData {
public:
    using Items = Runtime::OrderedSet<std::string>;

    const Items& SelectedItems() const { return _selectedItems; }

    const Items& NewItems() const { return _newItems; }

    bool IsItemPurchased(const std::string& itemId) const {
        return _purchasedItems.contains(itemId);
    }

    // Wears the item beside those already worn, without consulting the purchased set. To exchange
    // one item for another, use SwitchSelectedItem.
    void AddSelectedItem(const std::string& itemId) { _selectedItems.insert(itemId); }

    // Takes the previous item off, then wears the new one.
    void SwitchSelectedItem(const std::string& previousItemId, const std::string& newItemId) {
        // Erasing first matters when both ids are the same: the item is put back and stays worn.
        // In the other order it would end up taken off.
        _selectedItems.erase(previousItemId);
        _selectedItems.insert(newItemId);
    }

    void AddPurchaseItem(const std::string& itemId) { _purchasedItems.insert(itemId); }

    void AddNewItem(const std::string& itemId) { _newItems.insert(itemId); }

    void RemoveNewItem(const std::string& itemId) { _newItems.erase(itemId); }

    void AddSelectedItems(const std::vector<std::string>& itemIds) {
        for (const std::string& id : itemIds) {
            _selectedItems.insert(id);
        }
    }

    void AddPurchasedItems(const std::vector<std::string>& itemIds) {
        for (const std::string& id : itemIds) {
            _purchasedItems.insert(id);
        }
    }

    // True once UnEquipItemFromSet has run for the id; no method here takes an id out of this set
    // again.
    bool IsAnySetItemUnEquipped(const std::string& itemsSetId) const {
        return _unEquippedItemSets.contains(itemsSetId);
    }

    // True when the category was not marked before.
    bool UnEquipItemFromSet(const std::string& itemsSetId) {
        // `second` tells whether the insert added something: the first call for an id gives true,
        // a repeat gives false, so a caller can act just once.
        return _unEquippedItemSets.insert(itemsSetId).second;
    }

    bool IsOldDataMigrated() const { return _isOldDataMigrated; }

    // Only records the state; moving the old data is up to the caller.
    void SetIsOldDataMigrated(bool value) { _isOldDataMigrated = value; }

    template <class Self = CharacterOutfitData>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        // The strings name the saved values apart from the C++ members. A member can be renamed
        // freely, but a changed string no longer matches what was saved under the old one.
        return std::tuple{
            Field("_selectedItems", &T::_selectedItems),
            Field("_purchasedItems", &T::_purchasedItems),
            Field("_newItems", &T::_newItems),
            Field("_unEquippedItemSets", &T::_unEquippedItemSets),
            Field("IsOldDataMigrated", &T::_isOldDataMigrated),
        };
    }

private:
    Items _selectedItems;
    Items _purchasedItems;
    Items _newItems;
    Items _unEquippedItemSets;
    bool _isOldDataMigrated = false;
};

class WardrobeData {
public:
    using OutfitPtr = std::shared_ptr<CharacterOutfitData>;

    // The character's record, or null.
    CharacterOutfitData* GetCharacterOutfitData(WardrobeCharacterType characterType) const {
        // The map keeps ownership, so the raw pointer must not be held across an
        // AddCharacterOutfitData for the same character, which may free the record. Null also
        // results when the stored pointer is itself null. Although the method is const, the record
        // it returns can be modified.
        auto found = _charactersOutfitData.find(characterType);
        return found == _charactersOutfitData.end() ? nullptr : found->second.get();
    }

    // Replaces any record of the character.
    void AddCharacterOutfitData(WardrobeCharacterType characterType, OutfitPtr data) {
        _charactersOutfitData.insert_or_assign(characterType, std::move(data));
    }

    std::int32_t PurchaseScreenOpeningNumber() const { return _purchaseScreenOpeningNumber; }

    // Stores the total outright; a caller that counts an opening passes the old number plus one.
    void SetPurchaseScreenOpeningNumber(std::int32_t value) {
        _purchaseScreenOpeningNumber = value;
    }

    bool IsShowBuildingTutorialEnabled() const { return _isShowBuildingTutorialEnabled; }

    void SetIsShowBuildingTutorialEnabled(bool value) { _isShowBuildingTutorialEnabled = value; }

    bool IsOpenBuildingTutorialEnabled() const { return _isOpenBuildingTutorialEnabled; }

    void SetIsOpenBuildingTutorialEnabled(bool value) { _isOpenBuildingTutorialEnabled = value; }

    bool IsOpenScreenTutorialEnabled() const { return _isOpenScreenTutorialEnabled; }

    void SetIsOpenScreenTutorialEnabled(bool value) { _isOpenScreenTutorialEnabled = value; }

    template <class Self = WardrobeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{
            Field("_charactersOutfitData", &T::_charactersOutfitData),
            Field("PurchaseScreenOpeningNumber", &T::_purchaseScreenOpeningNumber),
            Field("IsShowBuildingTutorialEnabled", &T::_isShowBuildingTutorialEnabled),
            Field("IsOpenBuildingTutorialEnabled", &T::_isOpenBuildingTutorialEnabled),
            Field("IsOpenScreenTutorialEnabled", &T::_isOpenScreenTutorialEnabled),
        };
    }

private:
    TolerantEnumMap<WardrobeCharacterType, OutfitPtr> _charactersOutfitData;
    std::int32_t _purchaseScreenOpeningNumber = 0;
    // The three tutorials start enabled, so they count as still due in a new record until a setter
    // turns them off.
    bool _isShowBuildingTutorialEnabled = true;
    bool _isOpenBuildingTutorialEnabled = true;
    bool _isOpenScreenTutorialEnabled = true;
};

}  // namespace Game
