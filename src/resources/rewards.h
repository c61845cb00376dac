/*
 * Reward kinds that need more than an id are small value types with member-wise equality and a
 * Fields() list that ties document keys to members. Rewards holds one list per kind behind
 * read-only accessors, and its nested Builder reaches those private lists to append to them. The
 * path is Construct(), adds in whatever order, then Create(), which hands the bundle out.
 * Documents go through Fields() instead, so a new kind needs a list, an accessor, a Builder add, a
 * place in Count() and a key.
 */
#pragma once

// A reward bundle as rewards are handed to the store's reward giving: resource amounts, pieces
// of equipment, medals, blueprints, premiums and emblems, and the ids of backpacks, outfits,
// chests, building skins and pets, built through Rewards::Builder. Chests and offers fill it;
// settings and purchase records store it; the store turns it into products.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"
#include "resources/resource_pairs.h"
#include "resources/resource_type.h"

namespace Game {

// A medal of a grade.
class MedalReward {
public:
    MedalReward() = default;

    // `id` is taken by value and moved into place, so a caller passing a temporary causes no
    // string copy.
    MedalReward(std::string id, int level) : _id(std::move(id)), _level(level) {}

    const std::string& Id() const { return _id; }

    int Level() const { return _level; }

    // Same id and level.
    bool operator==(const MedalReward&) const = default;

    // Pairs each document key with a member pointer; being inside the class, it may name private
    // members. The keys are separate strings, so a member can be renamed without touching the
    // documents, while a changed key no longer matches the ones already written.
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
    EquipmentReward() = default;

    // The values are stored as given, with no range check on the rarity or the level.
    EquipmentReward(std::string equipmentId, ItemRarity rarity, int level, bool isReRollable)
        : _equipmentId(std::move(equipmentId))
        , _rarity(rarity)
        , _level(level)
        , _isReRollable(isReRollable) {}

    const std::string& EquipmentID() const { return _equipmentId; }

    ItemRarity Rarity() const { return _rarity; }

    int Level() const { return _level; }

    bool IsReRollable() const { return _isReRollable; }

    // Covers all four fields, so two pieces that differ only in IsReRollable are unequal.
    bool operator==(const EquipmentReward&) const = default;

    template <class Self = EquipmentReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The keys here have no leading underscore, unlike those of MedalReward.
        return std::tuple{Field("EquipmentID", &Self::_equipmentId, kAuthored),
                          Field("Rarity", &Self::_rarity, kAuthored),
                          Field("Level", &Self::_level, kAuthored),
                          Field("IsReRollable", &Self::_isReRollable, kAuthored)};
    }

private:
    std::string _equipmentId;
    // Value-initialised, so a default reward has a fixed rarity and not an indeterminate one.
    ItemRarity _rarity = ItemRarity{};
    int _level = 0;
    bool _isReRollable = false;
};

RUNTIME_TYPE_NAME(EquipmentReward, "Game.EquipmentReward");

// A research blueprint and the resource its product makes.
struct BlueprintReward {
    std::string Id;
    // None is -1 and means that no resource was set; 0 would not do, since it is Money.
    ResourceType Type = ResourceType::None;

    bool operator==(const BlueprintReward&) const = default;

    template <class Self = BlueprintReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The key is ResourceType although the member is Type: a member called ResourceType would
        // hide the enum's name inside the struct.
        return std::tuple{Field("Id", &Self::Id, kAuthored),
                          Field("ResourceType", &Self::Type, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(BlueprintReward, "Game.BlueprintReward");

// The premium of a live event: which premiums, and the upgrade level they start at.
struct GameEventPremiumReward {
    std::string EventId;
    // Order counts in comparisons: {1, 2} and {2, 1} make two rewards unequal.
    std::vector<int> PremiumTypes;
    // Empty means that no level was given, which is distinct from level 0, in operator== too.
    std::optional<int> UpgradeLevel;

    bool operator==(const GameEventPremiumReward&) const = default;

    template <class Self = GameEventPremiumReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("EventId", &Self::EventId, kAuthored),
                          Field("PremiumTypes", &Self::PremiumTypes, kAuthored),
                          Field("UpgradeLevel", &Self::UpgradeLevel, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(GameEventPremiumReward, "Game.GameEventPremiumReward");

// A profile emblem; `kNoEmblem` names none.
struct EmblemReward {
    static constexpr int kNoEmblem = -1;

    // A default reward names no emblem. Test against kNoEmblem and not against 0, which is not the
    // empty value.
    int Emblem = kNoEmblem;
    int DataType = 0;

    bool operator==(const EmblemReward&) const = default;

    template <class Self = EmblemReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Emblem", &Self::Emblem, kAuthored),
                          Field("DataType", &Self::DataType, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(EmblemReward, "Game.EmblemReward");

// The premium of a farm pass, of one version of it when given.
struct FarmPassPremiumReward {
    std::string PassId;
    // An empty version equals only another empty one, not version 0.
    std::optional<int> Version;

    bool operator==(const FarmPassPremiumReward&) const = default;

    template <class Self = FarmPassPremiumReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PassId", &Self::PassId, kAuthored),
                          Field("Version", &Self::Version, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(FarmPassPremiumReward, "Game.FarmPassPremiumReward");

// The premium of a battle pass of one premium type.
struct BattlePassPremiumReward {
    std::string PassId;
    // Not optional, unlike the farm pass's version, so an unset type can't be told from a given 0.
    int PremiumType = 0;

    bool operator==(const BattlePassPremiumReward&) const = default;

    template <class Self = BattlePassPremiumReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PassId", &Self::PassId, kAuthored),
                          Field("PremiumType", &Self::PremiumType, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(BattlePassPremiumReward, "Game.BattlePassPremiumReward");

// Entries keep the order in which they were added, and duplicates stay separate entries. The lists
// are independent: nothing here checks one kind against another.
class Rewards {
public:
    // Declared ahead so that Construct() can name it as its return type. The definition has to
    // follow Rewards, because the builder holds a bundle by value and that needs the complete
    // class.
    class Builder;

    // This and the accessors below return references into the bundle, so they must not outlive it;
    // copy a list that has to survive the bundle's destruction or reassignment.
    const std::vector<ResourceIntPair>& Resources() const { return _resources; }

    const std::vector<EquipmentReward>& Equipments() const { return _equipments; }

    const std::vector<MedalReward>& Medals() const { return _medals; }

    const std::vector<std::string>& Backpacks() const { return _backpacks; }

    const std::vector<std::string>& WardrobeItems() const { return _wardrobeItems; }

    const std::vector<std::string>& Chests() const { return _chests; }

    const std::vector<std::string>& BuildingSkins() const { return _buildingSkins; }

    const std::vector<std::string>& Pets() const { return _pets; }

    const std::vector<BlueprintReward>& Blueprints() const { return _blueprints; }

    const std::vector<GameEventPremiumReward>& GameEventPremium() const {
        return _gameEventPremium;
    }

    const std::vector<EmblemReward>& Emblems() const { return _emblems; }

    const std::vector<FarmPassPremiumReward>& FarmPassPremium() const { return _farmPassPremium; }

    const std::vector<BattlePassPremiumReward>& BattlePassPremium() const {
        return _battlePassPremium;
    }

    // The Has... checks are derived from the lists on each call, so there are no flags to keep in
    // step.
    bool HasResources() const { return !_resources.empty(); }

    bool HasEquipments() const { return !_equipments.empty(); }

    bool HasMedals() const { return !_medals.empty(); }

    bool HasBackpacks() const { return !_backpacks.empty(); }

    bool HasWardrobeItems() const { return !_wardrobeItems.empty(); }

    bool HasChests() const { return !_chests.empty(); }

    bool HasBuildingSkins() const { return !_buildingSkins.empty(); }

    bool HasPets() const { return !_pets.empty(); }

    bool HasBlueprints() const { return !_blueprints.empty(); }

    bool HasGameEventPremium() const { return !_gameEventPremium.empty(); }

    bool HasEmblems() const { return !_emblems.empty(); }

    bool HasFarmPassPremium() const { return !_farmPassPremium.empty(); }

    bool HasBattlePassPremium() const { return !_battlePassPremium.empty(); }

    // The number of items of every kind.
    std::size_t Count() const {
        // Counts list entries and not amounts: two resource pairs and one chest give 3, however
        // large the pairs' amounts are. A kind left out of this sum would make a bundle holding
        // only that kind look empty to a caller testing for 0.
        return _resources.size() + _equipments.size() + _medals.size() + _backpacks.size()
               + _wardrobeItems.size() + _chests.size() + _buildingSkins.size() + _pets.size()
               + _blueprints.size() + _gameEventPremium.size() + _emblems.size()
               + _farmPassPremium.size() + _battlePassPremium.size();
    }

    // Lists are compared element by element, so the same rewards added in a different order make
    // unequal bundles.
    bool operator==(const Rewards&) const = default;

    // The lists under the keys and in the order of the bundle's documents: purchase records
    // carry bundles across runs, so the keys are an external format.
    template <class Self = Rewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The document order differs from the declaration order: Medals follows Pets here but is
        // the third member below. The key GameEventsPremium also has an "s" that neither the
        // member nor the accessor has, so don't derive keys from member names.
        return std::tuple{Field("Resources", &Self::_resources, kAuthored),
                          Field("Equipments", &Self::_equipments, kAuthored),
                          Field("Backpacks", &Self::_backpacks, kAuthored),
                          Field("WardrobeItems", &Self::_wardrobeItems, kAuthored),
                          Field("Chests", &Self::_chests, kAuthored),
                          Field("BuildingSkins", &Self::_buildingSkins, kAuthored),
                          Field("Blueprints", &Self::_blueprints, kAuthored),
                          Field("Pets", &Self::_pets, kAuthored),
                          Field("Medals", &Self::_medals, kAuthored),
                          Field("GameEventsPremium", &Self::_gameEventPremium, kAuthored),
                          Field("Emblems", &Self::_emblems, kAuthored),
                          Field("FarmPassPremium", &Self::_farmPassPremium, kAuthored),
                          Field("BattlePassPremium", &Self::_battlePassPremium, kAuthored)};
    }

    // Starts a bundle.
    static Builder Construct();

private:
    // Pairs of the same type are not merged: adding 5 and then 3 of one resource leaves two
    // entries, and a reader that wants the total must sum them.
    std::vector<ResourceIntPair> _resources;
    std::vector<EquipmentReward> _equipments;
    std::vector<MedalReward> _medals;
    std::vector<std::string> _backpacks;
    std::vector<std::string> _wardrobeItems;
    std::vector<std::string> _chests;
    std::vector<std::string> _buildingSkins;
    std::vector<std::string> _pets;
    std::vector<BlueprintReward> _blueprints;
    std::vector<GameEventPremiumReward> _gameEventPremium;
    std::vector<EmblemReward> _emblems;
    std::vector<FarmPassPremiumReward> _farmPassPremium;
    std::vector<BattlePassPremiumReward> _battlePassPremium;
};

RUNTIME_TYPE_NAME(Rewards, "Game.Rewards");

// Appends to the bundle it builds; every add returns the builder.
class Rewards::Builder {
public:
    // A span takes a vector, an array or part of either, and an empty one adds nothing. The
    // elements are copied during the call, so the caller may free its storage afterwards. The same
    // holds for the other adds.
    Builder& AddResources(std::span<const ResourceIntPair> resources) {
        return Append(_rewards._resources, resources);
    }

    Builder& AddEquipments(std::span<const EquipmentReward> equipments) {
        return Append(_rewards._equipments, equipments);
    }

    Builder& AddMedals(std::span<const MedalReward> medals) {
        return Append(_rewards._medals, medals);
    }

    // Ids are stored as given, with no catalogue lookup at this point.
    Builder& AddBackpacks(std::span<const std::string> ids) {
        return Append(_rewards._backpacks, ids);
    }

    Builder& AddWardrobeItems(std::span<const std::string> ids) {
        return Append(_rewards._wardrobeItems, ids);
    }

    Builder& AddChests(std::span<const std::string> ids) { return Append(_rewards._chests, ids); }

    Builder& AddBuildingSkins(std::span<const std::string> ids) {
        return Append(_rewards._buildingSkins, ids);
    }

    Builder& AddPets(std::span<const std::string> ids) { return Append(_rewards._pets, ids); }

    Builder& AddBlueprints(std::span<const BlueprintReward> blueprints) {
        return Append(_rewards._blueprints, blueprints);
    }

    Builder& AddGameEventPremium(std::span<const GameEventPremiumReward> premiums) {
        return Append(_rewards._gameEventPremium, premiums);
    }

    Builder& AddEmblems(std::span<const EmblemReward> emblems) {
        return Append(_rewards._emblems, emblems);
    }

    Builder& AddFarmPassPremium(std::span<const FarmPassPremiumReward> premiums) {
        return Append(_rewards._farmPassPremium, premiums);
    }

    Builder& AddBattlePassPremium(std::span<const BattlePassPremiumReward> premiums) {
        return Append(_rewards._battlePassPremium, premiums);
    }

    // The bundle built so far; the builder starts a new one.
    [[nodiscard]] Rewards Create() { return std::exchange(_rewards, Rewards()); }

private:
    // T is deduced from both arguments, so appending medals to the blueprint list doesn't compile.
    // The backpack, wardrobe, chest, skin and pet lists all hold strings, though, and the compiler
    // can't catch a mix-up among those five.
    template <class T>
    Builder& Append(std::vector<T>& list, std::span<const T> items) {
        // Inserting at the end lets repeated adds of one kind accumulate. `items` must not view
        // `list` itself, because growing the vector can move the elements while they are being
        // copied.
        list.insert(list.end(), items.begin(), items.end());
        return *this;
    }

    // Create() swaps an empty bundle in here, so entries already handed out don't reappear in the
    // next one.
    Rewards _rewards;
};

// Defined after Builder because returning it by value needs the complete type; `inline` allows the
// header in several translation units.
inline Rewards::Builder Rewards::Construct() {
    return Builder();
}

}  // namespace Game
