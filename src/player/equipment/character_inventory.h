#pragma once

// What a character model wears: turns the save's equipment slots into the model's look, by
// switching prepared child objects on and off (an item set per slot) or by copying a
// downloadable skin into a skinned body part (a skin target per slot). The same component
// dresses the hero, previews and AI copies of the player; with `_autoEquipFromPlayerData` it
// dresses from the save when enabled and follows the save's changes.
//
// Skins arrive later than they are asked for. Per skin target the latest request wins: an older
// skin that arrives after a newer request (or after the slot was emptied) is dropped, and
// nothing applies to an inventory that is gone or disabled.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_inventory_item.h"
#include "player/equipment/character_inventory_item_skin.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"

namespace Game {

class PlayerCharacter;

// The item objects of one slot.
class InventoryItemSet {
public:
    EquipmentItemType ItemType() const { return _itemType; }

    void SetParts(EquipmentItemType type, std::vector<Engine::Ref<CharacterInventoryItem>> items,
                  Engine::Ref<CharacterInventoryItem> defaultItem = {},
                  Engine::Ref<CharacterInventoryItem> defaultItem2 = {}) {
        _itemType = type;
        _inventoryItems = std::move(items);
        _defaultItem = std::move(defaultItem);
        _defaultItem2 = std::move(defaultItem2);
    }

    // Shows exactly the items of `id`; the first default item is always hidden, the second one
    // shown only for an empty (or blank) id.
    void Select(const std::string& id);

    template <class Self = InventoryItemSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemType", &Self::_itemType),
                          Field("_inventoryItems", &Self::_inventoryItems),
                          Field("_defaultItem", &Self::_defaultItem),
                          Field("_defaultItem2", &Self::_defaultItem2)};
    }

private:
    EquipmentItemType _itemType = EquipmentItemType::None;
    std::vector<Engine::Ref<CharacterInventoryItem>> _inventoryItems;
    Engine::Ref<CharacterInventoryItem> _defaultItem;
    Engine::Ref<CharacterInventoryItem> _defaultItem2;
};

class CharacterInventory : public Engine::Behaviour {
public:
    // The slots dressed from the save, in this order.
    static constexpr std::array<EquipmentItemType, 6> EquipmentTypes = {
        EquipmentItemType::Weapon, EquipmentItemType::Shield, EquipmentItemType::Armor,
        EquipmentItemType::Helmet, EquipmentItemType::Cape,   EquipmentItemType::Artifact};

    // What the hero wears in the intro scene, whatever the save holds.
    static const std::vector<std::pair<EquipmentItemType, std::string>>& IntroItems();

    // The helmet of the mine mini-game's hero.
    static constexpr const char* MinersHelmet = "miners_helmet";

    // Shows `itemId` (none: the slot's empty look) in the slot's item set, else in its skin
    // target.
    void EquipInventoryItem(EquipmentItemType itemType, const std::string& itemId);

    // Dresses every slot from the save: the intro items in the intro scene, else the slots'
    // items; a slot naming an item no longer owned is emptied in the save.
    void EquipeFromPlayerData();

    // Empties the slots and keeps them empty for later dressing from the save.
    void HideInventoryItems(std::span<const EquipmentItemType> types);

    // The weapon set shows a hunting tool, or again the equipped weapon.
    void EquipHuntingInventory(const std::string& id);
    void UnequipHuntingInventory();

    // A hero is set and stands on foot.
    bool IsPlayerInDefaultWalkingState() const;

    void SetItemSets(std::vector<InventoryItemSet> sets) { _inventoryItemSets = std::move(sets); }

    void SetSkins(std::vector<Engine::Ref<CharacterInventoryItemSkin>> targets,
                  std::vector<Engine::Ref<CharacterInventoryItemSkin>> defaults) {
        _inventoryItemSkinTargets = std::move(targets);
        _inventoryItemDefaultSkins = std::move(defaults);
    }

    void SetPlayerCharacter(Engine::Ref<PlayerCharacter> hero) {
        _playerCharacter = std::move(hero);
    }

    void SetAutoEquipFromPlayerData(bool value) { _autoEquipFromPlayerData = value; }

    void SetDontUseWeapon(bool value) { _dontUseWeapon = value; }

    void SetMineMiniGame(bool value) { _mineMiniGame = value; }

    void SetHideHelmet(bool value) { _hideHelmet = value; }

    template <class Self = CharacterInventory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_inventoryItemSets", &Self::_inventoryItemSets),
                          Field("_inventoryItemSkinTargets", &Self::_inventoryItemSkinTargets),
                          Field("_inventoryItemDefaultSkins", &Self::_inventoryItemDefaultSkins),
                          Field("_dontUseWeapon", &Self::_dontUseWeapon),
                          Field("_autoEquipFromPlayerData", &Self::_autoEquipFromPlayerData),
                          Field("_playerCharacter", &Self::_playerCharacter),
                          Field("_mineMiniGame", &Self::_mineMiniGame),
                          Field("_hideHelmet", &Self::_hideHelmet)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using ItemPtr = std::shared_ptr<EquipmentItem>;

    void ApplySkin(CharacterInventoryItemSkin& target,
                   const Engine::Ref<CharacterInventoryItemSkin>& skin);
    void OnInventoryItemEquipped(EquipmentItemType type, const ItemPtr& item);
    void OnInventoryItemCollected(const ItemPtr& item, const std::string& placement);
    void Unsubscribe();

    std::vector<InventoryItemSet> _inventoryItemSets;
    std::vector<Engine::Ref<CharacterInventoryItemSkin>> _inventoryItemSkinTargets;
    std::vector<Engine::Ref<CharacterInventoryItemSkin>> _inventoryItemDefaultSkins;
    bool _dontUseWeapon = false;
    bool _autoEquipFromPlayerData = true;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    bool _mineMiniGame = false;
    bool _hideHelmet = false;
    std::unordered_set<EquipmentItemType> _hiddenItems;
    // The serial of the latest skin request per target; an arrival of an older one is dropped.
    std::unordered_map<const CharacterInventoryItemSkin*, std::uint64_t> _skinRequests;
    std::uint64_t _lastSkinRequest = 0;
    Runtime::ScopedSubscription _equipped;
    Runtime::ScopedSubscription _collected;
};

RUNTIME_TYPE_NAME(CharacterInventory, "Game.CharacterInventory");

// The conversions of CharacterInventory's fields compile once, in character_inventory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterInventory);

}  // namespace Game
