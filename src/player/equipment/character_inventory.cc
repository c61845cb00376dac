/*
 * Dresses a character from the save, with each slot drawn either by a set of prepared items or by
 * a skin loaded on demand. EquipInventoryItem is the common path: full dressing, hiding and the
 * save's equip events go through it, and a set for the slot takes precedence over a skin. Loaded
 * skins may arrive late, so each target remembers its newest request. Between enable and disable
 * the component can follow the save's events, but drawing a slot does not write to the save.
 */
#include "player/equipment/character_inventory.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "player/player_character.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// An empty string counts as blank too, because all_of is true for an empty range. The unsigned
// char parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Entries whose object is gone are skipped. The first match wins, and null means that the slot has
// no entry.
template <class T>
T* FirstOfType(const std::vector<Engine::Ref<T>>& list, EquipmentItemType type) {
    for (const auto& each : list) {
        if (each && each->ItemType() == type) {
            return each.Get();
        }
    }
    return nullptr;
}

// The slots the save fills on collection; weapons and artifacts are chosen by the player.
bool IsAutoEquipped(EquipmentItemType type) {
    return type == EquipmentItemType::Helmet || type == EquipmentItemType::Armor
           || type == EquipmentItemType::Shield || type == EquipmentItemType::Cape;
}

// These are the slots whose changes are ignored while the hero is not walking in the default
// state.
bool IsHandHeld(EquipmentItemType type) {
    return type == EquipmentItemType::Shield || type == EquipmentItemType::Weapon;
}

}  // namespace

void InventoryItemSet::Select(const std::string& id) {
    const bool empty = IsBlank(id);
    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the function. A blank id such as two spaces reaches the items as an empty one.
    const std::string& shown = empty ? std::string() : id;
    for (const auto& item : _inventoryItems) {
        if (item) {
            item->SwitchActive(shown);
        }
    }
    if (_defaultItem) {
        _defaultItem->SetActive(false);
    }
    if (_defaultItem2) {
        // Shown only when the id is blank, so an empty slot still has something to display.
        _defaultItem2->SetActive(empty);
    }
}

// Built on the first call and kept from then on, so the returned reference stays valid for
// callers.
const std::vector<std::pair<EquipmentItemType, std::string>>& CharacterInventory::IntroItems() {
    static const std::vector<std::pair<EquipmentItemType, std::string>> items = {
        {EquipmentItemType::Armor, "golden_armor"},
        {EquipmentItemType::Artifact, "health_bottle"},
        {EquipmentItemType::Cape, "mantle_blue"},
        {EquipmentItemType::Helmet, "golden_helmet"},
        {EquipmentItemType::Shield, "steel_shield_03"},
        {EquipmentItemType::Weapon, "wooden_bow"}};
    return items;
}

void CharacterInventory::EquipInventoryItem(EquipmentItemType itemType, const std::string& itemId) {
    for (InventoryItemSet& set : _inventoryItemSets) {
        if (set.ItemType() == itemType) {
            set.Select(itemId);
            // A matching set settles the slot, so a skin target of the same type is left alone.
            return;
        }
    }
    CharacterInventoryItemSkin* target = FirstOfType(_inventoryItemSkinTargets, itemType);
    if (target == nullptr) {
        return;
    }
    // One counter serves all targets, while the map keeps the newest number per target. Helmet 1,
    // armor 2, helmet 3: the first helmet load finds 3 and is dropped, while the armor load still
    // finds 2 and is applied.
    const std::uint64_t request = ++_lastSkinRequest;
    _skinRequests[target] = request;
    // The new number is already stored, so a load still under way cannot bring the old skin back
    // after the slot was emptied.
    if (itemId.empty()) {
        CharacterInventoryItemSkin* fallback = FirstOfType(_inventoryItemDefaultSkins, itemType);
        ApplySkin(*target, Engine::Ref<CharacterInventoryItemSkin>::From(fallback));
        return;
    }
    // Both the inventory and the target can be destroyed during the load, so the callback holds
    // references it can test and not bare pointers.
    const auto self = Engine::Ref<CharacterInventory>::From(this);
    const auto targetRef = Engine::Ref<CharacterInventoryItemSkin>::From(target);
    CharacterInventoryItemSkin::LoadAsset(
        itemId, [self, targetRef, request](Engine::Ref<CharacterInventoryItemSkin> skin) {
            if (!self || !self->IsActiveAndEnabled() || !targetRef) {
                return;
            }
            const auto latest = self->_skinRequests.find(targetRef.Get());
            if (latest == self->_skinRequests.end() || latest->second != request) {
                return;
            }
            self->ApplySkin(*targetRef, skin);
        });
}

// Without a skin a target keeps its present look, except for the cape, whose object is switched
// off. With `_hideHelmet` set, no helmet skin is copied, the default one included.
void CharacterInventory::ApplySkin(CharacterInventoryItemSkin& target,
                                   const Engine::Ref<CharacterInventoryItemSkin>& skin) {
    if (skin && (skin->ItemType() != EquipmentItemType::Helmet || !_hideHelmet)) {
        target.CopyFrom(*skin);
    }
    if (target.ItemType() == EquipmentItemType::Cape) {
        target.SceneObject()->SetActive(static_cast<bool>(skin));
    }
}

// Gathers an id for each slot first and draws afterwards, so the overrides for the intro, the mine
// and hidden slots are settled before anything changes on the character.
void CharacterInventory::EquipeFromPlayerData() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    const Engine::Ref<Location>& location = Location::Instance();
    if (save == nullptr || !location) {
        return;
    }
    std::unordered_map<EquipmentItemType, std::string> ids;
    if (location->IntroScene()) {
        ids.insert(IntroItems().begin(), IntroItems().end());
    } else {
        std::vector<EquipmentItemType> lost;
        for (const auto& [slot, key] : save->GetEquippedItems()) {
            if (key == Runtime::Guid::Empty()) {
                ids[slot] = "";
            } else if (const ItemPtr item = save->GetItemFromInventory(key)) {
                ids[slot] = item->Id();
            } else {
                // The save names an item that its inventory no longer holds; the slot is drawn
                // empty and also cleared in the save.
                ids[slot] = "";
                lost.push_back(slot);
            }
        }
        // Emptied after the walk: unequipping changes the slot table.
        for (EquipmentItemType slot : lost) {
            save->UnEquipItem(slot);
        }
    }
    if (_mineMiniGame) {
        // Placed after both branches, so the miner's helmet replaces an intro helmet as well as a
        // saved one.
        ids[EquipmentItemType::Helmet] = MinersHelmet;
    }
    // Walks the full list of slots and not just the ids found, so a slot the save does not mention
    // is emptied instead of keeping its old item.
    for (EquipmentItemType slot : EquipmentTypes) {
        if (slot == EquipmentItemType::Weapon && _dontUseWeapon) {
            // Skipping leaves the weapon slot as it is, which differs from drawing it empty.
            continue;
        }
        const auto found = ids.find(slot);
        const bool hidden = _hiddenItems.contains(slot);
        EquipInventoryItem(slot, found != ids.end() && !hidden ? found->second : std::string());
    }
}

void CharacterInventory::HideInventoryItems(std::span<const EquipmentItemType> types) {
    for (EquipmentItemType type : types) {
        EquipInventoryItem(type, "");
    }
    // Remembered so that a later dressing from the save leaves these slots empty as well.
    _hiddenItems.insert(types.begin(), types.end());
}

// Shows the weapon without touching the save, which is what lets UnequipHuntingInventory bring the
// equipped one back. A character without a weapon set stays unchanged.
void CharacterInventory::EquipHuntingInventory(const std::string& id) {
    for (InventoryItemSet& set : _inventoryItemSets) {
        if (set.ItemType() == EquipmentItemType::Weapon) {
            set.Select(id);
            return;
        }
    }
}

void CharacterInventory::UnequipHuntingInventory() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    const ItemPtr weapon =
        save != nullptr ? save->GetEquippedItem(EquipmentItemType::Weapon) : nullptr;
    EquipInventoryItem(EquipmentItemType::Weapon, weapon != nullptr ? weapon->Id() : std::string());
}

bool CharacterInventory::IsPlayerInDefaultWalkingState() const {
    // Without a player character the answer is false, so shield and weapon events are then
    // ignored.
    return _playerCharacter && _playerCharacter->WalkingState() == PlayerWalkingState::Default;
}

void CharacterInventory::OnEnable() {
    if (!_autoEquipFromPlayerData) {
        return;
    }
    // Dressing comes before subscribing, so events raised while lost slots are being cleared do
    // not reach this component's handler.
    EquipeFromPlayerData();
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (save == nullptr) {
        return;
    }
    _equipped =
        save->InventoryItemEquipped.Subscribe(this, &CharacterInventory::OnInventoryItemEquipped);
    if (GameSettings::Get().AutoEquipInventory()) {
        _collected = save->InventoryItemCollected.Subscribe(
            this, &CharacterInventory::OnInventoryItemCollected);
    }
}

void CharacterInventory::OnDisable() {
    Unsubscribe();
}

// Also ends the collecting subscription, which exists only if automatic equipping was on at enable
// time.
void CharacterInventory::Unsubscribe() {
    _equipped.Reset();
    _collected.Reset();
}

void CharacterInventory::OnInventoryItemEquipped(EquipmentItemType type, const ItemPtr& item) {
    if (IsHandHeld(type) && !IsPlayerInDefaultWalkingState()) {
        return;
    }
    // A null item means the slot was emptied, and the empty id then brings up the slot's default.
    EquipInventoryItem(type, item != nullptr ? item->Id() : std::string());
}

void CharacterInventory::OnInventoryItemCollected(const ItemPtr& item, const std::string&) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    // The setting is asked again because it may have been turned off since the component was
    // enabled.
    if (save == nullptr || item == nullptr || !GameSettings::Get().AutoEquipInventory()) {
        return;
    }
    const EquipmentItemType type = GameSettings::Get().GetEquipmentType(item->Id());
    // An occupied slot is left alone: a second helmet does not replace the first, and a collected
    // bow is not equipped at all. This handler changes the save and draws nothing itself.
    if (IsAutoEquipped(type) && !save->IsItemTypeEquipped(type)) {
        save->EquipItem(item);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterInventory)

void RegisterCharacterInventoryComponentTypes() {
    Engine::ComponentTypes::Register<CharacterInventory>();
}

}  // namespace Game
