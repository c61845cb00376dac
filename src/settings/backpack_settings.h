#pragma once

// The backpacks section: the hero's backpacks with their rarity, capacity bonus and the ways to
// get each (store product, resource price, rewarded video, mission lock), the default one, the
// ones that can never be owned, the order of the collection view and of the ads rotation, the
// offers' timing and the bag capacity each earned capacity bonus adds.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"
#include "resources/resource_pairs.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

class SettingsRecords::BackpackDescriptor {
public:
    const std::string& Id() const { return _id; }

    ItemRarity Rarity() const { return _rarity; }

    // A negative bonus from the data adds nothing.
    int CapacityBonus() const { return std::max(0, _capacityBonus); }

    const std::string& MissionLock() const { return _missionLock; }

    const std::string& Iap() const { return _iap; }

    const ResourceIntPair& Price() const { return _price; }

    // A store product, a rewarded video or a resource price.
    bool IsAvailableForPurchase() const;

    bool PurchasableFromStart() const { return _knownFromStart && IsAvailableForPurchase(); }

    // The loaded settings' ads rotation lists the id.
    bool FromADsRotation() const;

    bool AvailableForVideo() const { return _availableForVideo || FromADsRotation(); }

    // A lock mission that the save reports as not completed.
    bool IsMissionLocked() const;

    // "bag_" + the lower-cased id + "_name_key", without doubling an exact "bag_" prefix.
    std::string NameKey() const;

    template <class Self = BackpackDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_capacityBonus", &Self::_capacityBonus, kAuthored),
                          Field("_knownFromStart", &Self::_knownFromStart, kAuthored),
                          Field("_missionLock", &Self::_missionLock, kAuthored),
                          Field("_iap", &Self::_iap, kAuthored),
                          Field("_availableForVideo", &Self::_availableForVideo, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    std::string _id;
    ItemRarity _rarity = ItemRarity::Common;
    int _capacityBonus = 0;
    bool _knownFromStart = false;
    std::string _missionLock;
    std::string _iap;
    bool _availableForVideo = false;
    ResourceIntPair _price;
};

class SettingsRecords::BagLevelExtendedCapacity {
public:
    int Level() const { return _level; }

    // A negative step from the data adds nothing.
    int Capacity() const { return std::max(0, _capacity); }

    template <class Self = BagLevelExtendedCapacity>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_level", &Self::_level, kAuthored),
                          Field("_capacity", &Self::_capacity, kAuthored)};
    }

private:
    int _level = 0;
    int _capacity = 0;
};

class SettingsRecords::BackpackSettings {
public:
    bool IsCollectionEnabled() const { return _isCollectionEnabled; }

    bool UseRarityColorsForOwned() const { return _useRarityColorsForOwned; }

    const std::string& DefaultBackpack() const { return _defaultBackpack; }

    int OfferTime() const { return _offerTime; }

    int CooldownTime() const { return _cooldownTime; }

    const std::vector<std::string>& AdsOrder() const { return _adsOrder; }

    // The catalogue in collection order (a stable sort by GetBackpackOrder), sorted on first
    // use and kept: like the game always did, a later remote change of the catalogue does not
    // re-sort it.
    const std::vector<BackpackDescriptor>& Descriptors() const;

    // The id's index in the collection order; the largest int when it is not listed.
    int GetBackpackOrder(std::string_view id) const;

    // Null without a descriptor of the id.
    const BackpackDescriptor* GetDescriptor(std::string_view id) const;

    bool Contains(std::string_view id) const { return GetDescriptor(id) != nullptr; }

    bool CantBeOwned(std::string_view id) const;

    // The capacity of the last entry whose level is at most `level`; 0 when none.
    int GetExtendedCapacityStep(int level) const;

    // The sprite named after the backpack in the icons atlas (the built-in picture at
    // "<atlas>/<id>", unresolved when there is none); none without an atlas.
    std::optional<SpriteReference> GetIcon(std::string_view id) const;

    // The id after `current` in the ads order, the first id when `current` is the last or not
    // listed; null for an empty order.
    const std::string* GetNextOfferAfter(std::string_view current) const;

    template <class Self = BackpackSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isCollectionEnabled", &Self::_isCollectionEnabled, kAuthored),
            Field("_useRarityColorsForOwned", &Self::_useRarityColorsForOwned, kAuthored),
            Field("_backpacks", &Self::_backpacks, kAuthored),
            Field("_defaultBackpack", &Self::_defaultBackpack, kAuthored),
            Field("_cantBeOwned", &Self::_cantBeOwned, kAuthored),
            Field("_iconsAtlas", &Self::_iconsAtlas, kAuthoredNotRemote),
            Field("_collectionOrder", &Self::_collectionOrder, kAuthored),
            Field("_offerTime", &Self::_offerTime, kAuthored),
            Field("_cooldownTime", &Self::_cooldownTime, kAuthored),
            Field("_extendedCapacityLevels", &Self::_extendedCapacityLevels, kAuthored),
            Field("_adsOrder", &Self::_adsOrder, kAuthored),
        };
    }

private:
    bool _isCollectionEnabled = false;
    bool _useRarityColorsForOwned = true;
    std::vector<BackpackDescriptor> _backpacks;
    std::string _defaultBackpack;
    std::vector<std::string> _cantBeOwned;
    // The atlas by name; its sprites are named after the backpack ids.
    std::string _iconsAtlas;
    std::vector<std::string> _collectionOrder;
    int _offerTime = 60;
    int _cooldownTime = 120;
    std::vector<BagLevelExtendedCapacity> _extendedCapacityLevels;
    std::vector<std::string> _adsOrder;
    // Copies, so that a later remote change of the catalogue leaves them valid.
    mutable std::optional<std::vector<BackpackDescriptor>> _sortedBackpacks;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::BackpackSettings);

}  // namespace Game
