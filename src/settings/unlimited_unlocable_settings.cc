/*
 * Decides what a receiver asks for at a stage and what it gives back. A lookup by id finds the
 * descriptor, which returns an authored price, an order already open in the save, or a new one
 * that it stores as open. New orders come from a weighted loop price or from the generator, which
 * fills an order slot by slot from the resources the player knows. GameSettings, the
 * known-resources query and the open-order store are reached through global accessors, so they
 * must be in place before a price is requested.
 */
#include "settings/unlimited_unlocable_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/random_inclusive.h"
#include "settings/resource_settings.h"
#include "settings/save_queries.h"

namespace Game {

int OrderSlot::GetAmount(ResourceType resourceType) const {
    const GameSettings::ResourceSettingDescriptor* descriptor =
        GameSettings::Get().GetResourceSettingDescriptor(resourceType);
    // Written as a negated comparison so that a NaN price is refused too, along with zero and
    // negative ones, before the division below.
    if (descriptor == nullptr || !(descriptor->PriceInGold() > 0)) {
        Runtime::Console::LogWarning(
            "An unlimited receiver's order cannot price resource "
            + std::to_string(static_cast<int>(resourceType))
            + ": it has no settings descriptor or no positive price in gold; its amount is 0.");
        return 0;
    }
    // Single precision, halves to even; a huge cost saturates instead of overflowing.
    const float amount = std::nearbyint(_cost / descriptor->PriceInGold());
    // A cost of 10 at price 4 gives 2.5, which rounds to 2; a cost of 1 at price 4 rounds to 0 and
    // is raised to 1. The float constant is really 2147483648, so everything that reaches the cast
    // fits an int.
    return amount >= 2147483647.0f ? 2147483647 : std::max(1, static_cast<int>(amount));
}

std::vector<ResourceType> OrderSlot::GetKnownByTier() const {
    const IKnownResourcesQuery& known = IKnownResourcesQuery::Current();
    std::vector<ResourceType> resources;
    for (const auto& descriptor : GameSettings::Get().ResourceSettingDescriptors()) {
        if (descriptor.Tier() == _tier && known.IsResourceKnown(descriptor.Type())) {
            resources.push_back(descriptor.Type());
        }
    }
    return resources;
}

// Fills the slots in order, each one excluding what earlier slots picked, so slot order affects
// the result. A slot that cannot be filled is left out, so the price may be shorter than the slot
// list or even empty.
std::vector<ResourceSet>
Order::GeneratePrice(const UnlimitedOrdersGenratorSettings& generator) const {
    const IKnownResourcesQuery& knownQuery = IKnownResourcesQuery::Current();
    const std::vector<ResourceType> known = knownQuery.GetKnownResources();
    std::vector<ResourceType> picked;
    std::vector<ResourceSet> price;
    auto isPicked = [&picked](ResourceType type) {
        return ListContains(picked, type);
    };
    for (const OrderSlot& slot : _slots) {
        ResourceType resource{};
        int amount = 0;
        if (slot.IsValuable()) {
            std::vector<const WeightedResourceType*> candidates;
            // A slot listing a single valuable asks for it even if the player does not know it;
            // the filter applies only where there is a choice.
            const bool onlyKnown =
                generator.PickOnlyKnowResourceInValuable() && slot.ValuableResources().size() > 1;
            for (const WeightedResourceType& candidate : slot.ValuableResources()) {
                if ((!onlyKnown || knownQuery.IsResourceKnown(candidate.Resource()))
                    && !isPicked(candidate.Resource())) {
                    candidates.push_back(&candidate);
                }
            }
            if (candidates.empty()) {
                // The slot cannot be filled; the order goes on without it.
                Runtime::Console::LogWarning(
                    "An unlimited receiver's valuable order slot has no resource left to draw.");
                continue;
            }
            // The candidates are pointers into the slot's own list, which stays unchanged here,
            // and the check above guarantees at least one to draw from.
            const WeightedResourceType& drawn = *Helpers::RandomElementByWeight(
                candidates, [](const WeightedResourceType* c) { return c->Weight(); });
            resource = drawn.Resource();
            // A range of -3 to 5 draws from 0 to 5. When y is 0 or less the range is ignored and
            // the amount follows from the slot's cost.
            amount = drawn.MinMaxValue().y > 0 ? RandomInclusive(std::max(drawn.MinMaxValue().x, 0),
                                                                 drawn.MinMaxValue().y)
                                               : slot.GetAmount(resource);
        } else {
            std::vector<ResourceType> candidates = slot.GetKnownByTier();
            if (candidates.empty()) {
                // The fallback to all known resources applies only when the tier has none known. A
                // tier whose resources are all picked or not whitelisted does not fall back,
                // because the filter runs afterwards.
                candidates = known;
            }
            std::erase_if(candidates, [&](ResourceType type) {
                return isPicked(type)
                       || FirstMatch(generator.WhitelistResources(), [type](const auto& entry) {
                              return entry.Resource() == type;
                          }) == nullptr;
            });
            const auto count = static_cast<int>(candidates.size());
            // Only the last KnownCount() candidates take part. With 5 candidates and a count of 3
            // the window is 3 and the draw falls on indexes 2 to 4. A count of 0, the default,
            // skips the slot.
            const int window = std::min(generator.KnownCount(), count);
            if (window <= 0) {
                continue;
            }
            resource = candidates[static_cast<std::size_t>(count - window
                                                           + Engine::Random::Range(0, window))];
            amount = slot.GetAmount(resource);
        }
        picked.push_back(resource);
        price.push_back(ResourceSet::Create(resource, amount));
    }
    return price;
}

std::optional<std::vector<ResourceSet>> UnlimitedOrdersGenratorSettings::GetPrice(int stage) const {
    stage = std::max(stage, 0);
    // With two authored orders, stages 0 and 1 use them in turn and stage 2 onwards draws from the
    // loop.
    if (stage < static_cast<int>(_orders.size())) {
        return _orders[static_cast<std::size_t>(stage)].GeneratePrice(*this);
    }
    if (_loopOrders.empty()) {
        Runtime::Console::LogWarning(
            "An unlimited receiver's order generator has no order for stage "
            + std::to_string(stage) + " and no loop orders.");
        return std::nullopt;
    }
    const int loop = Engine::Random::Range(0, static_cast<int>(_loopOrders.size()));
    return _loopOrders[static_cast<std::size_t>(loop)].GeneratePrice(*this);
}

std::optional<std::vector<ResourceSet>> UnlimitedStageProductEconomyDescriptor::GetPrice(
    int stage, const std::function<void()>& onNewPriceCreated) const {
    if (_useKnownResourcesPriceGenerator) {
        IUnlimitedReceiverOrders& orders = IUnlimitedReceiverOrders::Current();
        // The open order comes first, so repeated calls return the same order instead of drawing
        // again; the stage plays no part while one is open.
        if (std::optional<std::vector<ResourceSet>> open = orders.GetOpenOrder(Id())) {
            return open;
        }
        std::optional<std::vector<ResourceSet>> order = _ordersGeneratorSettings.GetPrice(stage);
        if (!order) {
            return std::nullopt;
        }
        // Stored before the callback runs, so a callback that reads the open order already finds
        // the new one.
        orders.SetOpenOrder(Id(), *order);
        if (onNewPriceCreated) {
            onNewPriceCreated();
        }
        return order;
    }
    stage = std::max(stage, 0);
    // Authored stages return here without touching the open order or calling the callback.
    if (stage < static_cast<int>(_prices.size())) {
        return _prices[static_cast<std::size_t>(stage)].Price();
    }
    // Tested before the save is consulted, so without loop prices an open order is not returned
    // either.
    if (_loopPrices.empty()) {
        return std::nullopt;
    }
    // A drawn loop price is kept as the open order, as a generated one is: what was delivered
    // towards it still counts after a restart.
    IUnlimitedReceiverOrders& orders = IUnlimitedReceiverOrders::Current();
    if (std::optional<std::vector<ResourceSet>> open = orders.GetOpenOrder(Id())) {
        return open;
    }
    std::vector<ResourceSet> price =
        Helpers::RandomElementByWeight(_loopPrices, [](const auto& p) { return p.Weight(); })
            .PriceDescription()
            .Price();
    orders.SetOpenOrder(Id(), price);
    if (onNewPriceCreated) {
        onNewPriceCreated();
    }
    return price;
}

bool UnlimitedStageProductEconomyDescriptor::IsAvailableForLevel(std::string_view levelName) const {
    return _levelsAvailable.empty() || ListContains(_levelsAvailable, levelName);
}

const Rewards* UnlimitedStageProductEconomyDescriptor::GetRewardPerStage(int stage,
                                                                         int loopIndex) const {
    stage = std::max(stage, 0);
    if (stage < static_cast<int>(_progressionRewards.size())) {
        return &_progressionRewards[static_cast<std::size_t>(stage)];
    }
    if (_loopRewards.empty()) {
        return nullptr;
    }
    // With three loop rewards an index of 7 gives the last one, index 2, and -1 gives the first.
    // The pointer refers into this descriptor's list, so it must not be kept once the settings are
    // populated again.
    return &_loopRewards[static_cast<std::size_t>(std::clamp(loopIndex, 0, MaxLoopRewardsIdx()))];
}

const UnlimitedStageProductEconomyDescriptor*
UnlimitedUnlocableSettings::GetUnlitedStageProductPriceDescriptor(std::string_view id) const {
    return FirstMatch(_unlimitedStagePriceDescriptors,
                      [id](const auto& descriptor) { return descriptor.Id() == id; });
}

std::optional<std::vector<ResourceSet>> UnlimitedUnlocableSettings::GetUnlimitedStageProductPrice(
    std::string_view id, int productLevel, const std::function<void()>& onNewOrderCreated) const {
    const UnlimitedStageProductEconomyDescriptor* descriptor =
        GetUnlitedStageProductPriceDescriptor(id);
    // An unknown id gives the same empty result as a descriptor with nothing to ask, so a caller
    // that must tell them apart has to look up the descriptor first.
    return descriptor != nullptr ? descriptor->GetPrice(productLevel, onNewOrderCreated)
                                 : std::nullopt;
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedUnlocableSettings)

}  // namespace Game
