#pragma once

// One piece of the hero's equipment as the save keeps it: its catalogue id, rarity, stored level,
// whether it is new to the player, and its own key. Quest rewards and patrol records carry it
// too. The level a rarity allows is the equipment settings' business; the stored level is here.

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/guid.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"

namespace Game {

class EquipmentItem {
public:
    // The highest rarity an item can be reforged to.
    static constexpr ItemRarity TopTierRarity = ItemRarity::Legendary;

    EquipmentItem() = default;

    // A Common item of level 1 with a new key, not marked new.
    explicit EquipmentItem(std::string id) : _id(std::move(id)), _key(Runtime::Guid::NewGuid()) {}

    // An item with a new key, marked new.
    EquipmentItem(std::string id, ItemRarity rarity, int level)
        : _id(std::move(id))
        , _rarity(rarity)
        , _level(level)
        , _isNew(true)
        , _key(Runtime::Guid::NewGuid()) {}

    // A copy of the source's id, rarity and level with a new key, marked new.
    static EquipmentItem CopyOf(const EquipmentItem& source) {
        return EquipmentItem(source._id, source._rarity, source._level);
    }

    const std::string& Id() const { return _id; }

    ItemRarity Rarity() const { return _rarity; }

    int StoredLevel() const { return _level; }

    bool IsNew() const { return _isNew; }

    void SetIsNew(bool isNew) { _isNew = isNew; }

    const Runtime::Guid& Key() const { return _key; }

    // One of the retired item ids.
    bool IsLegacy() const;

    // Same id, rarity and stored level.
    bool IsTheSame(const EquipmentItem& other) const {
        return _id == other._id && _rarity == other._rarity && _level == other._level;
    }

    // A level below 1 becomes 1; the empty key becomes a new one.
    void Validate();

    template <class Self = EquipmentItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id, kAuthored), Field("_rarity", &Self::_rarity, kAuthored),
            Field("_level", &Self::_level, kAuthored), Field("_isNew", &Self::_isNew, kAuthored),
            Field("_key", &Self::_key, kAuthored)};
    }

private:
    std::string _id;
    ItemRarity _rarity = ItemRarity::Common;
    int _level = 1;
    bool _isNew = false;
    Runtime::Guid _key;
};

RUNTIME_TYPE_NAME(EquipmentItem, "Game.EquipmentItem");

namespace EquipmentHelper {

// Whether `id` is one of the retired item ids.
bool IsEquipmentLegacy(std::string_view id);

}  // namespace EquipmentHelper

}  // namespace Game
