#pragma once

// Reward chests of two generations. A slot chest rolls one resource amount per slot from
// weighted elements. A tier chest rolls a tier per chanced slot; each tier drops a resource, a
// piece of equipment or a further tier (one level deep), and fixed bonus rewards are added. Every
// weighted pick is the game's weighted choice over an injected random source; amounts and
// spreads are drawn with the engine's random generator.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "extensions/core/min_max.h"
#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/rewards.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_by_weight.h"
#include "settings/sprite_reference.h"

namespace Game {

// The weight of a weighted entry.
class WeightElement {
public:
    float Weight() const { return _weight; }

    template <class Self = WeightElement>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_weight", &Self::_weight, kAuthored)};
    }

protected:
    ~WeightElement() = default;

private:
    float _weight = 1;
};

// The members of a weighted entry: its weight, then `members`.
template <class... Members>
constexpr auto WeightedFields(Members... members) {
    return std::tuple_cat(WeightElement::Fields(), std::tuple{members...});
}

// What a chest gives: resource totals, pieces of equipment and medals, each piece and medal
// once. Made at run time.
class ChestRewardData {
public:
    const Runtime::OrderedMap<ResourceType, int>& ResourcesRewards() const {
        return _resourcesRewards;
    }

    const std::vector<EquipmentItem>& EquipmentRewards() const { return _equipmentRewards; }

    const std::vector<MedalReward>& MedalRewards() const { return _medalRewards; }

    std::size_t Count() const {
        return _resourcesRewards.size() + _equipmentRewards.size() + _medalRewards.size();
    }

    // Amounts of one resource add up.
    void AddResource(ResourceType type, int amount);

    // Kept out when an item of the same id, rarity and level is there.
    void AddEquipment(EquipmentItem item);

    // Kept out when a medal of the same id and level is there.
    void AddMedal(MedalReward medal);

    // The resource totals, each item as an equipment reward of its level (not re-rollable), then
    // the medals.
    void WriteToRewards(Rewards::Builder& builder) const;

private:
    Runtime::OrderedMap<ResourceType, int> _resourcesRewards;
    std::vector<EquipmentItem> _equipmentRewards;
    std::vector<MedalReward> _medalRewards;
};

class RewardChest {
public:
    class SlotElement : public WeightElement {
    public:
        Game::ResourceType Resource() const { return _resource; }

        const Tarn::MinMaxInt& Amount() const { return _amount; }

        int Round() const { return _round; }

        // The resource and an amount drawn within the range (both ends included), rounded to
        // the nearest multiple of Round when it is above 0 (in single precision, halves to even).
        std::pair<Game::ResourceType, int> Roll() const;

        template <class Self = SlotElement>
        static constexpr auto Fields() {
            using Runtime::Field;
            return WeightedFields(Field("_resource", &Self::_resource, kAuthored),
                                  Field("_amount", &Self::_amount, kAuthored),
                                  Field("_round", &Self::_round, kAuthored));
        }

    private:
        Game::ResourceType _resource = Game::ResourceType::Money;
        Tarn::MinMaxInt _amount;
        int _round = 50;
    };

    class Slot {
    public:
        const std::vector<SlotElement>& Elements() const { return _elements; }

        // One element picked by weight among those whose resource the player knows (among all
        // when none is known), rolled; None and 0, with a warning, for a slot without elements.
        std::pair<ResourceType, int> GetContent(RandomSource& random) const;

        template <class Self = Slot>
        static constexpr auto Fields() {
            using Runtime::Field;
            // The unknown-resources switch is authored but the roll does not read it.
            return std::tuple{
                Field("_giveUnknownResources", &Self::_giveUnknownResources, kAuthored),
                Field("_elements", &Self::_elements, kAuthored)};
        }

    private:
        bool _giveUnknownResources = false;
        std::vector<SlotElement> _elements;
    };

    RewardChest() = default;

    explicit RewardChest(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }

    const std::vector<Slot>& Slots() const { return _slots; }

    // Each slot's roll in order; rolls of None or of 0 are left out, amounts of one resource add
    // up.
    Runtime::OrderedMap<ResourceType, int>
    GetContent(RandomSource& random = Helpers::SharedRandom()) const;

    template <class Self = RewardChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_slots", &Self::_slots, kAuthored)};
    }

private:
    std::string _id;
    std::vector<Slot> _slots;
};

// A tier drop of a resource, with a spread in percent (10 means +-10%).
class ResourcesRewardSlot : public WeightElement {
public:
    ResourceType Resource() const { return _resource.Type(); }

    float Volantility() const { return _volantility; }

    // The set's type and its count moved by the spread: with m the spread's amount (volatility x
    // count / 100, halves to even) of 2 or more, a draw s in [0, 1] first, then an offset e in
    // [1, m), taken off when s < 0.5 and added otherwise. The flag is not read.
    std::pair<ResourceType, int> GetResosurce(bool useUnkonwResources) const;

    template <class Self = ResourcesRewardSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return WeightedFields(Field("_volantility", &Self::_volantility, kAuthored),
                              Field("_resource", &Self::_resource, kAuthored));
    }

private:
    float _volantility = 0;
    Game::ResourceSet _resource;
};

// A tier drop of a piece of equipment.
class EquipmentRewardSlot : public WeightElement {
public:
    const std::string& EquipmentId() const { return _equipmentId; }

    ItemRarity Rarity() const { return _rarity; }

    int Level() const { return _level; }

    // A new item of the slot's id, rarity and level, with a new key, marked new.
    EquipmentItem GetEquipmentItem() const { return EquipmentItem(_equipmentId, _rarity, _level); }

    template <class Self = EquipmentRewardSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return WeightedFields(Field("_equipmentId", &Self::_equipmentId, kAuthored),
                              Field("_rarity", &Self::_rarity, kAuthored),
                              Field("_level", &Self::_level, kAuthored));
    }

private:
    std::string _equipmentId;
    ItemRarity _rarity = ItemRarity::Common;
    int _level = 0;
};

// A tier drop of a further tier, by id.
class WeightTierSlot : public WeightElement {
public:
    const std::string& TierId() const { return _tierId; }

    template <class Self = WeightTierSlot>
    static constexpr auto Fields() {
        return WeightedFields(Runtime::Field("_tierId", &Self::_tierId, kAuthored));
    }

private:
    std::string _tierId;
};

// A tier a chanced slot may roll, by id.
class ChanceTierSlot : public WeightElement {
public:
    const std::string& TierId() const { return _tierId; }

    template <class Self = ChanceTierSlot>
    static constexpr auto Fields() {
        return WeightedFields(Runtime::Field("_tierId", &Self::_tierId, kAuthored));
    }

private:
    std::string _tierId;
};

class ChancedTierDropSlot {
public:
    const std::vector<ChanceTierSlot>& GetAllDrop() const { return _tierSlots; }

    // Null when no tier slot weighs more than 0; otherwise one picked by weight among all of
    // them.
    const ChanceTierSlot* GetTierDrop(RandomSource& random) const;

    template <class Self = ChancedTierDropSlot>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_tierSlots", &Self::_tierSlots, kAuthored)};
    }

private:
    std::vector<ChanceTierSlot> _tierSlots;
};

// What one tier drops: nothing, a resource, a piece of equipment or a further tier.
using TierDrop = std::variant<std::monostate, const ResourcesRewardSlot*,
                              const EquipmentRewardSlot*, const WeightTierSlot*>;

class RewardTier {
public:
    const std::string& TierId() const { return _tierId; }

    const std::vector<ResourcesRewardSlot>& GetAllResourcesDrop() const { return _slots; }

    const std::vector<EquipmentRewardSlot>& EquipmentSlots() const { return _eqipmentSlots; }

    const std::vector<WeightTierSlot>& TierSlots() const { return _tierSlots; }

    // One entry of a pool of the resource slots whose resource none of `resourceIgnoreList`
    // has (and, unless unknown resources are allowed here or by `ignoreKnownResources`, that the
    // player knows), then every equipment slot and every tier slot, each weighing more than 0:
    // nothing for an empty pool, the one entry of a pool of one without a draw, else a pick by
    // weight.
    TierDrop GetDrop(std::span<const ResourcesRewardSlot* const> resourceIgnoreList,
                     bool ignoreKnownResources, RandomSource& random) const;

    template <class Self = RewardTier>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tierId", &Self::_tierId, kAuthored),
                          Field("_giveUnknownResources", &Self::_giveUnknownResources, kAuthored),
                          Field("_slots", &Self::_slots, kAuthored),
                          Field("_eqipmentSlots", &Self::_eqipmentSlots, kAuthored),
                          Field("_tierSlots", &Self::_tierSlots, kAuthored)};
    }

private:
    std::string _tierId;
    bool _giveUnknownResources = false;
    std::vector<ResourcesRewardSlot> _slots;
    std::vector<EquipmentRewardSlot> _eqipmentSlots;
    std::vector<WeightTierSlot> _tierSlots;
};

// The rewards a tier chest adds to every roll.
class BonusSlotData {
public:
    const std::vector<ResourceSet>& Resources() const { return _resources; }

    const std::vector<EquipmentRewardSlot>& EquipmentSlots() const { return _eqipmentSlots; }

    const std::vector<MedalReward>& Medals() const { return _medals; }

    template <class Self = BonusSlotData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources, kAuthored),
                          Field("_eqipmentSlots", &Self::_eqipmentSlots, kAuthored),
                          Field("_medals", &Self::_medals, kAuthored)};
    }

private:
    std::vector<ResourceSet> _resources;
    std::vector<EquipmentRewardSlot> _eqipmentSlots;
    std::vector<MedalReward> _medals;
};

class RewardTierChest {
public:
    // The smallest and largest amount of a resource that GetMinMaxRewards saw.
    struct AmountRange {
        int minAmount;
        int maxAmount;
    };

    RewardTierChest() = default;

    explicit RewardTierChest(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }

    const std::vector<ChancedTierDropSlot>& TierChancedSlots() const { return _tierChancedSlots; }

    const BonusSlotData& BonusRewards() const { return _bonusRewards; }

    // Every chanced slot rolled first; then each rolled tier's drop, the drops of further tiers
    // after them (one level deep), the resources rolled with their spread, the pieces of
    // equipment, and the bonus rewards last. A tier drops no resource that an earlier drop of
    // this roll already gives. Missing tiers are skipped.
    ChestRewardData GetRewardContent(bool ignoreKnownResources,
                                     RandomSource& random = Helpers::SharedRandom()) const;

    // Over every tier of every chanced slot, each resource slot of the type rolled once with
    // its spread: the range therefore is one roll's, not the slots' bounds, as the designers'
    // preview expects. Without such a slot, the largest int and the smallest int.
    AmountRange GetMinMaxRewards(ResourceType type) const;

    template <class Self = RewardTierChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_tierChancedSlots", &Self::_tierChancedSlots, kAuthored),
                          Field("_bonusRewards", &Self::_bonusRewards, kAuthored)};
    }

private:
    std::string _id;
    std::vector<ChancedTierDropSlot> _tierChancedSlots;
    BonusSlotData _bonusRewards;
};

class RewardChestsSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<RewardChest>& Chests() const { return _chests; }

    const std::vector<RewardTierChest>& TierDropChests() const { return _tierDropChests; }

    const std::vector<RewardTier>& Tiers() const { return _tiers; }

    // The first chest of the id (exact comparison), or null.
    const RewardChest* GetChest(std::string_view id) const;

    bool IsChestExist(std::string_view id) const { return GetChest(id) != nullptr; }

    const RewardTierChest* GetTierChest(std::string_view id) const;

    const RewardTier* GetRewardTier(std::string_view tierType) const;

    // The icon atlas's sprite named like the chest, as the front end resolves it; none without
    // an atlas.
    std::optional<SpriteReference> GetChestIcon(std::string_view id) const;

    template <class Self = RewardChestsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_iconsAtlas", &Self::_iconsAtlas, kAuthoredNotRemote),
                          Field("_chests", &Self::_chests, kAuthored),
                          Field("_tierDropChests", &Self::_tierDropChests, kAuthored),
                          Field("_tiers", &Self::_tiers, kAuthored)};
    }

private:
    // The name of the icon atlas; empty for none.
    std::string _iconsAtlas;
    std::vector<RewardChest> _chests;
    std::vector<RewardTierChest> _tierDropChests;
    std::vector<RewardTier> _tiers;
};

RUNTIME_TYPE_NAME(RewardChestsSettings, "Game.RewardChestsSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RewardChestsSettings);

}  // namespace Game
