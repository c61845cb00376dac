/*
 * Rolls the contents of reward chests and turns them into rewards. A plain chest draws one
 * weighted element per slot and sums the amounts. A tier chest works in stages: its chance slots
 * choose tier ids, each tier is looked up in the live GameSettings and draws one drop, and a drop
 * may lead to one further tier. Drops travel as pointers to slots inside the settings, so these
 * must not change during a roll. Only at the end are they turned into amounts and items in a
 * ChestRewardData, which WriteToRewards hands to a rewards builder.
 */
#include "settings/reward_chests_settings.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/save_queries.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

bool IsKnown(ResourceType type) {
    return IKnownResourcesQuery::Current().IsResourceKnown(type);
}

template <class List>
auto WithId(const List& list, std::string_view id) {
    return FirstMatch(list, [id](const auto& entry) { return entry.ID() == id; });
}

// Chests store tier ids only, so a tier is resolved through the global settings at each use. An id
// without a tier gives null, which callers skip.
const RewardTier* LiveTier(std::string_view id) {
    return GameSettings::Get().RewardChests().GetRewardTier(id);
}

// An entry of a tier's drop pool.
struct PoolEntry {
    // Points to a slot owned by the tier; the pool entry owns nothing.
    TierDrop drop;
    float weight;
};

template <class Slots>
void AddWeighted(std::vector<PoolEntry>& pool, const Slots& slots) {
    for (const auto& slot : slots) {
        // Slots of zero or negative weight never enter the pool, so a pool that is not empty has a
        // positive total weight.
        if (slot.Weight() > 0) {
            pool.push_back({&slot, slot.Weight()});
        }
    }
}

}  // namespace

void ChestRewardData::AddResource(ResourceType type, int amount) {
    // Repeated resources add up: 5 and then 3 of one type are held as 8.
    _resourcesRewards[type] += amount;
}

void ChestRewardData::AddEquipment(EquipmentItem item) {
    // Unlike resources, equipment is not counted: an item that IsTheSame as a held one is dropped.
    // The check has to come before the move, which empties the item.
    if (std::none_of(_equipmentRewards.begin(), _equipmentRewards.end(),
                     [&item](const EquipmentItem& held) { return held.IsTheSame(item); })) {
        _equipmentRewards.push_back(std::move(item));
    }
}

void ChestRewardData::AddMedal(MedalReward medal) {
    if (!ListContains(_medalRewards, medal)) {
        _medalRewards.push_back(std::move(medal));
    }
}

void ChestRewardData::WriteToRewards(Rewards::Builder& builder) const {
    std::vector<ResourceIntPair> resources;
    for (const auto& [type, amount] : _resourcesRewards) {
        resources.emplace_back(type, amount);
    }
    const GameSettings::InventorySettings& inventory = GameSettings::Get().InventorySettingsData();
    std::vector<EquipmentReward> equipments;
    for (const EquipmentItem& item : _equipmentRewards) {
        // The level is looked up when the rewards are written, not when the item was rolled.
        equipments.emplace_back(item.Id(), item.Rarity(), inventory.GetItemLevel(item), false);
    }
    builder.AddResources(resources).AddEquipments(equipments).AddMedals(_medalRewards);
}

std::pair<ResourceType, int> RewardChest::SlotElement::Roll() const {
    int amount = _amount.GetRandomBetween();
    // Snaps the amount to a multiple of _round: 13 with a round of 5 gives 2.6, then 3, then 15.
    // The division must be in floats, as an integer one would always round down. A small amount
    // can become 0, such as 2 with a round of 5.
    if (_round > 0) {
        amount = Engine::Mathf::RoundToInt(static_cast<float>(amount) / static_cast<float>(_round))
                 * _round;
    }
    return {_resource, amount};
}

std::pair<ResourceType, int> RewardChest::Slot::GetContent(RandomSource& random) const {
    if (_elements.empty()) {
        Runtime::Console::LogWarning("A reward chest slot has no elements; it gives nothing.");
        return {ResourceType::None, 0};
    }
    std::vector<const SlotElement*> known;
    for (const SlotElement& element : _elements) {
        if (IsKnown(element.Resource())) {
            known.push_back(&element);
        }
    }
    // When the player knows none of the elements, all of them compete, so a slot with elements
    // always has a candidate for the draw below.
    if (known.empty()) {
        for (const SlotElement& element : _elements) {
            known.push_back(&element);
        }
    }
    const SlotElement* element = Helpers::RandomElementByWeight(
        known, random, [](const SlotElement* candidate) { return candidate->Weight(); });
    return element->Roll();
}

Runtime::OrderedMap<ResourceType, int> RewardChest::GetContent(RandomSource& random) const {
    Runtime::OrderedMap<ResourceType, int> content;
    for (const Slot& slot : _slots) {
        auto [type, amount] = slot.GetContent(random);
        // Leaves out empty slots and amounts rounded to 0, which would otherwise appear in the
        // content as entries of nothing.
        if (type != ResourceType::None && amount != 0) {
            content[type] += amount;
        }
    }
    return content;
}

std::pair<ResourceType, int> ResourcesRewardSlot::GetResosurce(bool /*useUnkonwResources*/) const {
    const int count = _resource.Count();
    // Without volatility the count is exact and no random number is drawn.
    if (_volantility <= 0) {
        return {_resource.Type(), count};
    }
    const float side = Engine::Random::Range(0.0f, 1.0f);
    // The volatility is a percentage of the count: 10 on a count of 200 gives a spread of 20.
    const int spread =
        Engine::Mathf::RoundToInt(_volantility * (static_cast<float>(count) / 100.0f));
    int offset = 0;
    // A spread below 2 leaves the count as authored: 10 percent of 10 is 1, so the result stays
    // 10.
    if (spread >= 2) {
        const int step = Engine::Random::Range(1, spread);
        offset = side < 0.5f ? -step : step;
    }
    return {_resource.Type(), count + offset};
}

const ChanceTierSlot* ChancedTierDropSlot::GetTierDrop(RandomSource& random) const {
    // With no positive weight there is nothing to draw from, and null tells the caller that this
    // slot gives no tier.
    if (std::none_of(_tierSlots.begin(), _tierSlots.end(),
                     [](const ChanceTierSlot& slot) { return slot.Weight() > 0; })) {
        return nullptr;
    }
    return &Helpers::RandomElementByWeight(
        _tierSlots, random, [](const ChanceTierSlot& slot) { return slot.Weight(); });
}

TierDrop RewardTier::GetDrop(std::span<const ResourcesRewardSlot* const> resourceIgnoreList,
                             bool ignoreKnownResources, RandomSource& random) const {
    std::vector<const ResourcesRewardSlot*> resources;
    for (const ResourcesRewardSlot& slot : _slots) {
        // Compared by resource, not by slot, so another slot of an already dropped resource is
        // left out as well.
        const bool ignored = std::any_of(resourceIgnoreList.begin(), resourceIgnoreList.end(),
                                         [&slot](const ResourcesRewardSlot* drop) {
                                             return drop->Resource() == slot.Resource();
                                         });
        // An unknown resource passes if either the tier or the caller allows it; the ignore list
        // holds in both cases.
        if (!ignored
            && (_giveUnknownResources || ignoreKnownResources || IsKnown(slot.Resource()))) {
            resources.push_back(&slot);
        }
    }
    std::vector<PoolEntry> pool;
    for (const ResourcesRewardSlot* slot : resources) {
        if (slot->Weight() > 0) {
            pool.push_back({slot, slot->Weight()});
        }
    }
    // Equipment and nested tiers are subject to neither the ignore list nor the known-resource
    // test, only to the weight.
    AddWeighted(pool, _eqipmentSlots);
    AddWeighted(pool, _tierSlots);
    if (pool.empty()) {
        // The empty alternative means no drop; the caller's type tests all fail on it.
        return std::monostate();
    }
    // A single candidate is returned without drawing from the random source.
    if (pool.size() == 1) {
        return pool.front().drop;
    }
    return Helpers::RandomElementByWeight(pool, random,
                                          [](const PoolEntry& entry) { return entry.weight; })
        .drop;
}

ChestRewardData RewardTierChest::GetRewardContent(bool ignoreKnownResources,
                                                  RandomSource& random) const {
    // All chance slots are rolled before any tier draws its drop; a null marks a slot that gave no
    // tier.
    std::vector<const ChanceTierSlot*> rolled;
    for (const ChancedTierDropSlot& slot : _tierChancedSlots) {
        rolled.push_back(slot.GetTierDrop(random));
    }
    std::vector<const ResourcesRewardSlot*> resourceDrops;
    std::vector<const EquipmentRewardSlot*> equipmentDrops;
    std::vector<const WeightTierSlot*> nestedDrops;
    // The drop of the tier of the id, filed by kind; further tiers only when `nest`.
    auto dropOf = [&](const std::string& tierId, bool nest) {
        const RewardTier* tier = LiveTier(tierId);
        if (tier == nullptr) {
            return;
        }
        // The resources dropped so far serve as the ignore list, so once one tier has given Wood,
        // later tiers of this chest cannot give it again. The order of the tiers therefore affects
        // the result.
        TierDrop drop = tier->GetDrop(resourceDrops, ignoreKnownResources, random);
        if (const auto* resource = std::get_if<const ResourcesRewardSlot*>(&drop)) {
            resourceDrops.push_back(*resource);
        } else if (const auto* equipment = std::get_if<const EquipmentRewardSlot*>(&drop)) {
            equipmentDrops.push_back(*equipment);
        } else if (const auto* nested = std::get_if<const WeightTierSlot*>(&drop); nested && nest) {
            nestedDrops.push_back(*nested);
        }
    };
    for (const ChanceTierSlot* slot : rolled) {
        if (slot != nullptr) {
            dropOf(slot->TierId(), true);
        }
    }
    // Passing false stops at one level of nesting, so tiers that refer to each other cannot loop.
    // It also keeps dropOf from growing nestedDrops while this loop iterates over it; a further
    // nested drop gives nothing.
    for (const WeightTierSlot* slot : nestedDrops) {
        dropOf(slot->TierId(), false);
    }

    ChestRewardData content;
    for (const ResourcesRewardSlot* slot : resourceDrops) {
        auto [type, amount] = slot->GetResosurce(ignoreKnownResources);
        content.AddResource(type, amount);
    }
    for (const EquipmentRewardSlot* slot : equipmentDrops) {
        content.AddEquipment(slot->GetEquipmentItem());
    }
    // Bonus rewards come on top of the drops without a roll for whether they appear. A bonus of 3
    // joins a drop of 5 of the same resource as 8, while equipment or medals already held are not
    // added twice.
    for (const ResourceSet& resource : _bonusRewards.Resources()) {
        content.AddResource(resource.Type(), resource.Count());
    }
    for (const EquipmentRewardSlot& slot : _bonusRewards.EquipmentSlots()) {
        content.AddEquipment(slot.GetEquipmentItem());
    }
    for (const MedalReward& medal : _bonusRewards.Medals()) {
        content.AddMedal(medal);
    }
    return content;
}

RewardTierChest::AmountRange RewardTierChest::GetMinMaxRewards(ResourceType type) const {
    // Starts inverted so that the first amount found sets both ends. If no tier offers the
    // resource, minAmount stays above maxAmount, which callers can test for.
    AmountRange range{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const ChancedTierDropSlot& chanced : _tierChancedSlots) {
        // Looks at each chance slot whatever its weight, but does not follow the nested tiers of a
        // tier.
        for (const ChanceTierSlot& slot : chanced.GetAllDrop()) {
            const RewardTier* tier = LiveTier(slot.TierId());
            if (tier == nullptr) {
                continue;
            }
            for (const ResourcesRewardSlot& resource : tier->GetAllResourcesDrop()) {
                if (resource.Resource() == type) {
                    const int amount = resource.GetResosurce(false).second;
                    range.minAmount = std::min(range.minAmount, amount);
                    range.maxAmount = std::max(range.maxAmount, amount);
                }
            }
        }
    }
    return range;
}

const RewardChest* RewardChestsSettings::GetChest(std::string_view id) const {
    return WithId(_chests, id);
}

const RewardTierChest* RewardChestsSettings::GetTierChest(std::string_view id) const {
    return WithId(_tierDropChests, id);
}

const RewardTier* RewardChestsSettings::GetRewardTier(std::string_view tierType) const {
    return FirstMatch(_tiers,
                      [tierType](const RewardTier& tier) { return tier.TierId() == tierType; });
}

// Builds the sprite name from atlas and id, so "chests" and "gold" give "chests/gold". The id is
// not checked against the chest lists; only an empty atlas name gives no icon.
std::optional<SpriteReference> RewardChestsSettings::GetChestIcon(std::string_view id) const {
    if (_iconsAtlas.empty()) {
        return std::nullopt;
    }
    return SpriteReference(_iconsAtlas + "/" + std::string(id));
}

RUNTIME_RECORD_CONVERSIONS(RewardChestsSettings)

}  // namespace Game
