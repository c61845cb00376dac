#pragma once

// The hero's companions and looks in the save: the active pet and the pets unlocked by live
// events; the owned, worn, seen and new backpacks with the bag capacity earned or bought; the
// princess's worn and bought outfit pieces; and the wardrobe and building-skin records of the
// cosmetics, created on first read.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "save/buildings_view_data.h"
#include "save/tolerant_enum_collections.h"
#include "save/wardrobe_data.h"
#include "settings/character_pet_type.h"
#include "settings/settlement_settings.h"

namespace Game {

class PetsAndBackpacksArea {
public:
    Runtime::Event<> FreePetGotten;
    Runtime::Event<CharacterPetType> PetChanged;
    Runtime::Event<CharacterPetType> PetUnlocked;
    Runtime::Event<PrincessInventoryType, const std::string&> PrincessInventoryItemEquipped;
    Runtime::Event<const std::string&> PrincessInventoryItemPurchased;
    Runtime::Event<const std::string&> PlayerCharacterBackpackChanged;
    Runtime::Event<const std::string&> BackpackCollected;

    PetsAndBackpacksArea() = default;
    PetsAndBackpacksArea(const PetsAndBackpacksArea&) = delete;
    PetsAndBackpacksArea& operator=(const PetsAndBackpacksArea&) = delete;

    // Pets.
    bool FreePetWasGotten() const { return _freePetWasGotten; }

    // Stores the value, then raises FreePetGotten when it became true.
    void SetFreePetWasGotten(bool value);

    bool FirstPetWasGotten() const { return _firstPetWasGotten; }

    void SetFirstPetWasGotten(bool value) { _firstPetWasGotten = value; }

    CharacterPetType PlayerCharacterPet() const { return _playerCharacterPet; }

    // Raises PetChanged for a new value.
    void SetPlayerCharacterPet(CharacterPetType value);
    // The pet after the active one in the pet order, the first after the last or for a pet out
    // of the order; None for an empty order.
    CharacterPetType GetNextPet() const;

    bool IsPetUnlocked(const std::string& lockPetId) const {
        return _unlockedPets.contains(lockPetId);
    }

    // Raises PetUnlocked with the lock's pet, also for a lock unlocked before.
    void UnlockPet(const std::string& lockPetId);

    // The princess's outfit.
    const TolerantEnumMap<PrincessInventoryType, std::string>& PrincessInventory() const {
        return _princessInventory;
    }

    const std::vector<std::string>& PurchasedPrincessInventoryItems() const {
        return _purchasedPrincessInventoryItems;
    }

    // Wears the piece in its slot.
    void SetPrincessInventory(const std::string& id);
    // The worn piece; an empty slot takes (and stores) its default piece.
    std::string GetPrincessInventory(PrincessInventoryType type);
    // The bought pieces; an empty list first gets the default dress and hair.
    const std::vector<std::string>& GetPurchasedPrincessInventoryItems();
    std::vector<std::string> GetPurchasedPrincessInventoryItemsOfType(PrincessInventoryType type);
    void AddPurchasedPrincessInventory(const std::string& id);

    // The cosmetics' records, created empty on first read.
    WardrobeData& GetWardrobeData();
    BuildingsViewData& GetBuildingsViewData();

    // True once after the migrations asked for the wardrobe offers.
    bool ForceWardrobeOffers();

    void SetForceWardrobeOffers(bool value) { _forceWardrobeOffers = value; }

    // Backpacks.
    // The owned list without backpacks that can never be owned; the default backpack alone when
    // it is missing or empty.
    const std::vector<std::string>& GetBackpacksInventory();
    bool IsBackpackOwned(const std::string& id);
    // True when the backpack was added (it cannot already be owned or be never-ownable).
    bool TryCollectBackpack(const std::string& id, bool markAsNew);
    // The worn backpack; the default one (stored) when none is.
    const std::string& GetActivePlayerBackpack();
    // A blank value wears the default backpack.
    void SetActivePlayerBackpack(const std::string& value);
    const std::string& LastOwnedBackpack();

    bool IsBackpackNewlyOwned(const std::string& id) const;
    void ClearNewOwnedBackpackMark(const std::string& id);

    void ClearNewOwnedBackpackMarks() { _newBackpacks.clear(); }

    // Owned or seen.
    bool IsBackpackSeen(const std::string& id);
    void MarkBackpackSeen(const std::string& id, bool markAsNew);

    void MarkBackpackNewInCollection(const std::string& id) {
        MarkBackpackNewInCollection(id, true);
    }

    void MarkBackpackNewInCollection(const std::string& id, bool checkIfOwned);
    bool IsBackpackNewInCollection(const std::string& id) const;
    void ClearNewInCollectionBackpackMark(const std::string& id);

    void ClearNewInCollectionBackpackMarks() { _newBackpackInCollection.clear(); }

    bool HaveNewBackpacksInCollection() const { return _haveNewBackpacksInCollection; }

    void MarkBackpackCollectionSeen() { _haveNewBackpacksInCollection = false; }

    // The backpack offered for ads: the first of the ads order (stored) when none is.
    const std::optional<std::string>& CurrentAdsOfferBackpack();
    void SwitchAdsOfferBackpack();
    // The ads order's offer after `id` becomes the offered backpack.
    void OfferAdsBackpackAfter(const std::string& id);
    // The preview count after this preview.
    int GetAndIncreaseBackpackSeenCount(const std::string& id);

    int PlayerBackpackCapacityBonusAdsCount() const { return _newPlayerBackpackGetSkinCount; }

    // Raising the count adds the capacity step of each level passed to the earned space.
    void SetPlayerBackpackCapacityBonusAdsCount(int value);

    int PlayerBackpackEarnSpace() const { return _playerBackpackEarnSpace; }

    void SetPlayerBackpackEarnSpace(int value) { _playerBackpackEarnSpace = value; }

    int PlayerBackpackPaidSpaceVIP() const { return _playerBackpackPaidSpaceVIP; }

    void SetPlayerBackpackPaidSpaceVIP(int value) { _playerBackpackPaidSpaceVIP = value; }

    // The earned and store-bought bag capacity, plus the VIP space while VIP is active.
    int CalculateFullBackpackBonus() const;

    template <class Self = PetsAndBackpacksArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("_unlockedPets", &Self::_unlockedPets),
            Field("_freePetWasGotten", &Self::_freePetWasGotten),
            Field("_firstPetWasGotten", &Self::_firstPetWasGotten),
            Field("_playerCharacterPet", &Self::_playerCharacterPet),
            Field("_princessInventory", &Self::_princessInventory),
            Field("_purchasedPrincessInventoryItems", &Self::_purchasedPrincessInventoryItems),
            Field("_wardrobeData", &Self::_wardrobeData, kIgnoreNull),
            Field("_forceWardrobeOffers", &Self::_forceWardrobeOffers),
            Field("_buildingsViewData", &Self::_buildingsViewData, kIgnoreNull),
            Field("_backpacksInventory", &Self::_backpacksInventory),
            Field("_seenBackpacks", &Self::_seenBackpacks),
            Field("_newBackpacks", &Self::_newBackpacks),
            Field("_newBackpackInCollection", &Self::_newBackpackInCollection),
            Field("_activePlayerBackpack", &Self::_activePlayerBackpack),
            Field("_lastOwnedBackpack", &Self::_lastOwnedBackpack),
            Field("_currentAdsOfferBackpack", &Self::_currentAdsOfferBackpack),
            Field("_newPlayerBackpackGetSkinCount", &Self::_newPlayerBackpackGetSkinCount),
            Field("_playerBackpackEarnSpace", &Self::_playerBackpackEarnSpace),
            Field("_playerBackpackPaidSpaceVIP", &Self::_playerBackpackPaidSpaceVIP),
            Field("_backpacksPreview", &Self::_backpacksPreview),
            Field("_haveNewBackpacksInCollection", &Self::_haveNewBackpacksInCollection),
        };
    }

private:
    Runtime::OrderedSet<std::string> _unlockedPets;
    bool _freePetWasGotten = false;
    bool _firstPetWasGotten = false;
    CharacterPetType _playerCharacterPet = CharacterPetType::None;
    TolerantEnumMap<PrincessInventoryType, std::string> _princessInventory;
    std::vector<std::string> _purchasedPrincessInventoryItems;
    std::shared_ptr<WardrobeData> _wardrobeData;
    bool _forceWardrobeOffers = false;
    std::shared_ptr<BuildingsViewData> _buildingsViewData;
    std::optional<std::vector<std::string>> _backpacksInventory;
    std::vector<std::string> _seenBackpacks;
    std::vector<std::string> _newBackpacks;
    std::vector<std::string> _newBackpackInCollection;
    std::optional<std::string> _activePlayerBackpack;
    std::optional<std::string> _lastOwnedBackpack;
    std::optional<std::string> _currentAdsOfferBackpack;
    int _newPlayerBackpackGetSkinCount = 0;
    int _playerBackpackEarnSpace = 0;
    int _playerBackpackPaidSpaceVIP = 0;
    Runtime::OrderedMap<std::string, int> _backpacksPreview;
    bool _haveNewBackpacksInCollection = false;
};

// Compiled in pets_and_backpacks_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(PetsAndBackpacksArea);

}  // namespace Game
