/*
 * Keeps the pets, backpacks and princess pieces of the save, taking defaults from the current
 * settings when they are read. Several getters are not const because they also write: a missing
 * worn backpack, ads offer or outfit piece is filled in and stored, so a plain read can change
 * what is saved next. Setters store first and raise their event last, so listeners see the
 * finished state. Ownership checks go through GetBackpacksInventory, which repairs the owned list,
 * and collecting, wearing and marking a backpack build on them.
 */
#include "save/pets_and_backpacks_area.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/store_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"

namespace Game {

namespace {

const GameSettings::BackpackSettings& Backpacks() {
    return GameSettings::Get().Backpacks();
}

bool ListsPetId(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// Erases the first match only and ignores an absent id. The methods here that fill the backpack
// lists look for an id before adding it, so one erase is enough for what they add.
void Remove(std::vector<std::string>& list, const std::string& id) {
    if (auto found = std::ranges::find(list, id); found != list.end()) {
        list.erase(found);
    }
}

// The stored id, or `fallback` stored first.
const std::string& StoredPetOr(std::optional<std::string>& stored, const std::string& fallback) {
    // Once stored, the fallback stays the answer even if the settings later name another default.
    // The returned reference points into the optional, so it lasts only while that value is kept.
    if (!stored) {
        stored = fallback;
    }
    return *stored;
}

}  // namespace

RUNTIME_RECORD_PART(PetsAndBackpacksArea)

void PetsAndBackpacksArea::SetFreePetWasGotten(bool value) {
    if (value == _freePetWasGotten) {
        return;
    }
    // Stored before the event, so a listener that asks FreePetWasGotten reads true. Going back to
    // false is silent.
    _freePetWasGotten = value;
    if (value) {
        FreePetGotten.Raise();
    }
}

void PetsAndBackpacksArea::SetPlayerCharacterPet(CharacterPetType value) {
    if (value == _playerCharacterPet) {
        return;
    }
    _playerCharacterPet = value;
    PetChanged.Raise(value);
}

CharacterPetType PetsAndBackpacksArea::GetNextPet() const {
    const auto& order = GameSettings::Get().Pets().CharacterPetOrder();
    if (order.empty()) {
        return CharacterPetType::None;
    }
    auto active = std::ranges::find(order, _playerCharacterPet);
    // The first test must come before the second, since stepping past end() is not allowed. With
    // the order Pig, Wolf, both Wolf (the last) and None (not listed) lead to Pig.
    if (active == order.end() || active + 1 == order.end()) {
        return order.front();
    }
    return *(active + 1);
}

void PetsAndBackpacksArea::UnlockPet(const std::string& lockPetId) {
    _unlockedPets.insert(lockPetId);
    PetUnlocked.Raise(GameSettings::Get().Pets().GetLockedPetType(lockPetId));
}

// The caller gives only the piece; its slot is looked up in the settlement settings, and whatever
// was worn in that slot is replaced.
void PetsAndBackpacksArea::SetPrincessInventory(const std::string& id) {
    PrincessInventoryType slot = GameSettings::Get().Settlement().GetPrincessInventoryType(id);
    _princessInventory.insert_or_assign(slot, id);
    PrincessInventoryItemEquipped.Raise(slot, id);
}

std::string PetsAndBackpacksArea::GetPrincessInventory(PrincessInventoryType type) {
    auto found = _princessInventory.find(type);
    // A stored empty id counts as an empty slot. When the settings have no default for the type,
    // an empty id is stored below, so the next call looks for a default again.
    if (found != _princessInventory.end() && !found->second.empty()) {
        return found->second;
    }
    const std::string* piece =
        GameSettings::Get().Settlement().GetDefaultPrincessInventoryItem(type);
    std::string id = piece == nullptr ? std::string() : *piece;
    _princessInventory.insert_or_assign(type, id);
    return id;
}

const std::vector<std::string>& PetsAndBackpacksArea::GetPurchasedPrincessInventoryItems() {
    if (_purchasedPrincessInventoryItems.empty()) {
        const auto& settlement = GameSettings::Get().Settlement();
        for (PrincessInventoryType type :
             {PrincessInventoryType::Dress, PrincessInventoryType::Hair}) {
            if (const std::string* piece = settlement.GetDefaultPrincessInventoryItem(type)) {
                _purchasedPrincessInventoryItems.push_back(*piece);
            }
        }
    }
    return _purchasedPrincessInventoryItems;
}

std::vector<std::string>
PetsAndBackpacksArea::GetPurchasedPrincessInventoryItemsOfType(PrincessInventoryType type) {
    const std::vector<std::string>& bought = GetPurchasedPrincessInventoryItems();
    std::vector<std::string> pieces;
    // Walking the settings' list rather than the bought one gives the pieces in settings order and
    // leaves out bought ids the settings do not list under this type.
    for (std::string& id : GameSettings::Get().Settlement().GetPrincessInventoryItemsOfType(type)) {
        if (ListsPetId(bought, id)) {
            pieces.push_back(std::move(id));
        }
    }
    return pieces;
}

void PetsAndBackpacksArea::AddPurchasedPrincessInventory(const std::string& id) {
    if (ListsPetId(_purchasedPrincessInventoryItems, id)) {
        return;
    }
    _purchasedPrincessInventoryItems.push_back(id);
    PrincessInventoryItemPurchased.Raise(id);
}

WardrobeData& PetsAndBackpacksArea::GetWardrobeData() {
    if (_wardrobeData == nullptr) {
        _wardrobeData = std::make_shared<WardrobeData>();
    }
    return *_wardrobeData;
}

BuildingsViewData& PetsAndBackpacksArea::GetBuildingsViewData() {
    if (_buildingsViewData == nullptr) {
        _buildingsViewData = std::make_shared<BuildingsViewData>();
    }
    return *_buildingsViewData;
}

bool PetsAndBackpacksArea::ForceWardrobeOffers() {
    // Reading clears the flag, so a caller must keep the answer if it needs it twice.
    return std::exchange(_forceWardrobeOffers, false);
}

const std::vector<std::string>& PetsAndBackpacksArea::GetBackpacksInventory() {
    const auto& backpacks = Backpacks();
    // A missing list and an empty one are treated alike: both become the default backpack alone,
    // so the hero has something to wear.
    if (!_backpacksInventory || _backpacksInventory->empty()) {
        _backpacksInventory = std::vector<std::string>{backpacks.DefaultBackpack()};
        return *_backpacksInventory;
    }
    // Drops ids the settings rule out from the stored list itself, not from a copy, so a loaded
    // "event", "red" becomes "red" for good. References to elements taken earlier may no longer
    // hold.
    std::erase_if(*_backpacksInventory,
                  [&](const std::string& id) { return backpacks.CantBeOwned(id); });
    return *_backpacksInventory;
}

bool PetsAndBackpacksArea::IsBackpackOwned(const std::string& id) {
    return ListsPetId(GetBackpacksInventory(), id);
}

bool PetsAndBackpacksArea::TryCollectBackpack(const std::string& id, bool markAsNew) {
    // IsBackpackOwned does more than refuse duplicates: it runs GetBackpacksInventory, which makes
    // sure the optional list exists. The push_back below depends on that.
    if (Backpacks().CantBeOwned(id) || IsBackpackOwned(id)) {
        return false;
    }
    _backpacksInventory->push_back(id);
    _lastOwnedBackpack = id;
    // An owned backpack counts as seen anyway, so its separate seen entry and its collection mark
    // are no longer needed.
    Remove(_seenBackpacks, id);
    Remove(_newBackpackInCollection, id);
    if (markAsNew && !ListsPetId(_newBackpacks, id)) {
        _newBackpacks.push_back(id);
    }
    BackpackCollected.Raise(id);
    return true;
}

const std::string& PetsAndBackpacksArea::GetActivePlayerBackpack() {
    return StoredPetOr(_activePlayerBackpack, Backpacks().DefaultBackpack());
}

void PetsAndBackpacksArea::SetActivePlayerBackpack(const std::string& value) {
    if (value == _activePlayerBackpack) {
        return;
    }
    std::string id = value.empty() ? Backpacks().DefaultBackpack() : value;
    _activePlayerBackpack = id;
    // Wearing a backpack does not make it owned. One that is not in the inventory can be worn, but
    // it does not become the last owned one.
    if (IsBackpackOwned(id)) {
        _lastOwnedBackpack = id;
    }
    ClearNewOwnedBackpackMark(id);
    PlayerCharacterBackpackChanged.Raise(id);
}

const std::string& PetsAndBackpacksArea::LastOwnedBackpack() {
    return StoredPetOr(_lastOwnedBackpack, Backpacks().DefaultBackpack());
}

bool PetsAndBackpacksArea::IsBackpackNewlyOwned(const std::string& id) const {
    return ListsPetId(_newBackpacks, id);
}

void PetsAndBackpacksArea::ClearNewOwnedBackpackMark(const std::string& id) {
    Remove(_newBackpacks, id);
}

bool PetsAndBackpacksArea::IsBackpackSeen(const std::string& id) {
    return IsBackpackOwned(id) || ListsPetId(_seenBackpacks, id);
}

void PetsAndBackpacksArea::MarkBackpackSeen(const std::string& id, bool markAsNew) {
    if (IsBackpackSeen(id)) {
        return;
    }
    _seenBackpacks.push_back(id);
    if (markAsNew) {
        // The ownership check is skipped because IsBackpackSeen above has already returned for an
        // owned backpack.
        MarkBackpackNewInCollection(id, false);
    }
}

void PetsAndBackpacksArea::MarkBackpackNewInCollection(const std::string& id, bool checkIfOwned) {
    if (IsBackpackNewInCollection(id) || (checkIfOwned && IsBackpackOwned(id))) {
        return;
    }
    _newBackpackInCollection.push_back(id);
    // The flag is separate from the list: clearing marks one by one or all together leaves it set,
    // and MarkBackpackCollectionSeen lowers it.
    _haveNewBackpacksInCollection = true;
}

bool PetsAndBackpacksArea::IsBackpackNewInCollection(const std::string& id) const {
    return ListsPetId(_newBackpackInCollection, id);
}

void PetsAndBackpacksArea::ClearNewInCollectionBackpackMark(const std::string& id) {
    Remove(_newBackpackInCollection, id);
}

const std::optional<std::string>& PetsAndBackpacksArea::CurrentAdsOfferBackpack() {
    if (!_currentAdsOfferBackpack) {
        const auto& order = Backpacks().AdsOrder();
        // With an empty ads order nothing is stored, so the caller gets an empty optional and the
        // next call tries again.
        if (!order.empty()) {
            _currentAdsOfferBackpack = order.front();
        }
    }
    return _currentAdsOfferBackpack;
}

void PetsAndBackpacksArea::SwitchAdsOfferBackpack() {
    // Reading the offer first stores the opening one on a new save, so the first switch moves on
    // to the second offer instead of starting at the first.
    OfferAdsBackpackAfter(CurrentAdsOfferBackpack().value_or(std::string()));
}

void PetsAndBackpacksArea::OfferAdsBackpackAfter(const std::string& id) {
    const std::string* next = Backpacks().GetNextOfferAfter(id);
    if (next == nullptr) {
        _currentAdsOfferBackpack.reset();
    } else {
        _currentAdsOfferBackpack = *next;
    }
}

int PetsAndBackpacksArea::GetAndIncreaseBackpackSeenCount(const std::string& id) {
    // try_emplace adds a zero only for an id not counted yet, so the first preview returns 1 and
    // the next 2.
    return ++_backpacksPreview.try_emplace(id, 0).first->second;
}

void PetsAndBackpacksArea::SetPlayerBackpackCapacityBonusAdsCount(int value) {
    if (value == _newPlayerBackpackGetSkinCount) {
        return;
    }
    // Covers the levels from the old count up to, but not including, the new one. With steps of 2
    // from level 0 and 5 from level 2, going from 1 to 3 adds 2 + 5. A lower count skips the loop,
    // and SafePlus stops at the int limit instead of overflowing.
    for (int level = _newPlayerBackpackGetSkinCount; level < value; ++level) {
        _playerBackpackEarnSpace =
            Runtime::SafePlus(_playerBackpackEarnSpace, Backpacks().GetExtendedCapacityStep(level));
    }
    _newPlayerBackpackGetSkinCount = value;
}

int PetsAndBackpacksArea::CalculateFullBackpackBonus() const {
    // The store's share lives in another area of the same save, so this object must be part of a
    // save when it is called.
    int bonus = _playerBackpackEarnSpace
                + AreaOf<StoreArea>(OwningSave(*this)).CalculateIapExtendedBagCapacity();
    if (GameSaveServices::Current().IsVipActive()) {
        const GameSettings& settings = GameSettings::Get();
        // The stored VIP space counts only when the settings ask for it and it is at least 1;
        // otherwise the settings' size is used. On a base of 12 with a settings size of 10, a
        // stored 0 gives 22 and a stored 4 gives 16.
        bool keepsHistory =
            settings.SaveVIPBackpackSpaceHisory() && _playerBackpackPaidSpaceVIP >= 1;
        bonus += keepsHistory ? _playerBackpackPaidSpaceVIP : settings.AdditionalBackpackSize();
    }
    return bonus;
}

}  // namespace Game
