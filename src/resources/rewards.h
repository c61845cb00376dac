#pragma once

// A reward bundle as rewards are handed to the store's reward giving: resource amounts, pieces
// of equipment and medals, built through Rewards::Builder, and the ids of backpacks, outfits,
// chests, building skins and pets. Chests and offers fill it; settings store it (the unlimited
// receivers' stage rewards); the store turns it into products.

#include <cstddef>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"
#include "resources/resource_pairs.h"

namespace Game {

// A medal of a grade.
class MedalReward {
public:
    MedalReward() = default;

    MedalReward(std::string id, int level) : _id(std::move(id)), _level(level) {}

    const std::string& Id() const { return _id; }

    int Level() const { return _level; }

    // Same id and level.
    bool operator==(const MedalReward&) const = default;

    template <class Self = MedalReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_level", &Self::_level, kAuthored)};
    }

private:
    std::string _id;
    int _level = 0;
};

RUNTIME_TYPE_NAME(MedalReward, "Game.MedalReward");

// A piece of equipment to give: its catalogue id, rarity and level.
class EquipmentReward {
public:
    EquipmentReward(std::string equipmentId, ItemRarity rarity, int level, bool isReRollable)
        : _equipmentId(std::move(equipmentId))
        , _rarity(rarity)
        , _level(level)
        , _isReRollable(isReRollable) {}

    const std::string& EquipmentID() const { return _equipmentId; }

    ItemRarity Rarity() const { return _rarity; }

    int Level() const { return _level; }

    bool IsReRollable() const { return _isReRollable; }

private:
    std::string _equipmentId;
    ItemRarity _rarity;
    int _level;
    bool _isReRollable;
};

class Rewards {
public:
    class Builder;

    const std::vector<ResourceIntPair>& Resources() const { return _resources; }

    const std::vector<EquipmentReward>& Equipments() const { return _equipments; }

    const std::vector<MedalReward>& Medals() const { return _medals; }

    bool HasResources() const { return !_resources.empty(); }

    bool HasEquipments() const { return !_equipments.empty(); }

    bool HasMedals() const { return !_medals.empty(); }

    const std::vector<std::string>& Backpacks() const { return _backpacks; }

    const std::vector<std::string>& WardrobeItems() const { return _wardrobeItems; }

    const std::vector<std::string>& Chests() const { return _chests; }

    const std::vector<std::string>& BuildingSkins() const { return _buildingSkins; }

    const std::vector<std::string>& Pets() const { return _pets; }

    // The number of items of every kind.
    std::size_t Count() const {
        return _resources.size() + _equipments.size() + _medals.size() + _backpacks.size()
               + _wardrobeItems.size() + _chests.size() + _buildingSkins.size() + _pets.size();
    }

    // The stored lists, under the keys the bundle's documents use (the equipment list is
    // built by the chests, never stored).
    template <class Self = Rewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Resources", &Self::_resources, kAuthored),
                          Field("Backpacks", &Self::_backpacks, kAuthored),
                          Field("WardrobeItems", &Self::_wardrobeItems, kAuthored),
                          Field("Chests", &Self::_chests, kAuthored),
                          Field("BuildingSkins", &Self::_buildingSkins, kAuthored),
                          Field("Pets", &Self::_pets, kAuthored),
                          Field("Medals", &Self::_medals, kAuthored)};
    }

    // Starts a bundle.
    static Builder Construct();

private:
    std::vector<ResourceIntPair> _resources;
    std::vector<EquipmentReward> _equipments;
    std::vector<MedalReward> _medals;
    std::vector<std::string> _backpacks;
    std::vector<std::string> _wardrobeItems;
    std::vector<std::string> _chests;
    std::vector<std::string> _buildingSkins;
    std::vector<std::string> _pets;
};

RUNTIME_TYPE_NAME(Rewards, "Game.Rewards");

// Appends to the bundle it builds; every add returns the builder.
class Rewards::Builder {
public:
    Builder& AddResources(std::span<const ResourceIntPair> resources) {
        _rewards._resources.insert(_rewards._resources.end(), resources.begin(), resources.end());
        return *this;
    }

    Builder& AddEquipments(std::span<const EquipmentReward> equipments) {
        _rewards._equipments.insert(_rewards._equipments.end(), equipments.begin(),
                                    equipments.end());
        return *this;
    }

    Builder& AddMedals(std::span<const MedalReward> medals) {
        _rewards._medals.insert(_rewards._medals.end(), medals.begin(), medals.end());
        return *this;
    }

    // The bundle built so far; the builder starts a new one.
    [[nodiscard]] Rewards Create() { return std::exchange(_rewards, Rewards()); }

private:
    Rewards _rewards;
};

inline Rewards::Builder Rewards::Construct() {
    return Builder();
}

}  // namespace Game
