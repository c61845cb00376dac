/*
 * Computes what a product costs from its authored records. One-off prices are cleaned up on first
 * read and then served from the stored list; endless prices start from a copy of that cleaned list
 * and add the increments for the purchase level; staged prices are picked by index and returned as
 * authored.
 */
#include "settings/product_descriptors.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/console.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

// Fish2 and Fish3 count as Fish.
ResourceType PricedType(ResourceType type) {
    return type == ResourceType::Fish2 || type == ResourceType::Fish3 ? ResourceType::Fish : type;
}

}  // namespace

SettingsRecords::ProductEconomyDescriptor
SettingsRecords::ProductEconomyDescriptor::Create(std::string id) {
    ProductEconomyDescriptor descriptor;
    descriptor.SetId(std::move(id));
    return descriptor;
}

// Cleans the list in place through mutable members, in authored order. For example, Fish2 3, Gold
// 5, Fish 4 becomes Fish 3, Gold 5: Fish2 turns into Fish, and the later Fish is dropped.
const std::vector<ResourceSet>& SettingsRecords::ProductEconomyDescriptor::Price() const {
    if (!_priceValidated) {
        std::vector<ResourceSet> validated;
        validated.reserve(_price.size());
        for (const ResourceSet& entry : _price) {
            const ResourceType type = PricedType(entry.Type());
            if (std::none_of(validated.begin(), validated.end(),
                             [type](const ResourceSet& kept) { return kept.Type() == type; })) {
                validated.push_back(ResourceSet::Create(type, entry.Count()));
            }
        }
        _price = std::move(validated);
        _priceValidated = true;
    }
    return _price;
}

std::optional<int>
SettingsRecords::ProductEconomyDescriptorProgress::IncrementOf(ResourceType type) const {
    for (const ResourceSet& increment : _progress) {
        if (increment.Type() == type) {
            return increment.Count();
        }
    }
    return std::nullopt;
}

std::vector<ResourceSet>
SettingsRecords::EndlessProductEconomyDescriptor::GetPrice(int productLevel) const {
    // A copy, so the increments below never reach the stored base price. Its types are already
    // normalised, so a fish increment matches only when it is listed as Fish.
    std::vector<ResourceSet> price = Price();
    if (productLevel < 0) {
        return price;
    }
    if (_priceProgress.empty()) {
        Runtime::Console::LogWarning("The endless price of \"" + Id()
                                     + "\" has no _priceProgress; the base price is used.");
        return price;
    }
    const int rows = static_cast<int>(_priceProgress.size());
    const ProductEconomyDescriptorProgress& row =
        _priceProgress[static_cast<std::size_t>(std::min(productLevel, rows - 1))];
    // With 3 rows, levels 0 to 2 read their own row and level 3 is the first one beyond. Without
    // _endlessProgress such levels simply stay on the last row.
    const bool beyondTable = _endlessProgress && productLevel > rows - 1;
    for (ResourceSet& entry : price) {
        const std::optional<int> increment = row.IncrementOf(entry.Type());
        // A type the chosen row does not name keeps its base count, and since the skip comes
        // first, this also holds past the table.
        if (!increment) {
            continue;
        }
        int count = entry.Count() + *increment;
        if (beyondTable) {
            // A type without an additional or multiplier increment grows by 0 there.
            const long long grown =
                entry.Count() + _endlessAdditionalProgress.IncrementOf(entry.Type()).value_or(0)
                + static_cast<long long>(
                      _endlessMultiplierProgress.IncrementOf(entry.Type()).value_or(0))
                      * (productLevel - rows);
            // The per-level product is computed in long long; the clamp brings the result back
            // into int range before the narrowing cast.
            count = static_cast<int>(std::clamp<long long>(grown, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
        }
        entry = ResourceSet::Create(entry.Type(), count);
    }
    return price;
}

SettingsRecords::MultyStageProductEconomyDescriptor
SettingsRecords::MultyStageProductEconomyDescriptor::Create(std::string id) {
    MultyStageProductEconomyDescriptor descriptor;
    descriptor.SetId(std::move(id));
    return descriptor;
}

const std::vector<ResourceSet>*
SettingsRecords::MultyStageProductEconomyDescriptor::GetPrice(int stage) const {
    // With two stages, -1 and 0 give the first price, 1 the second, and 2 gives null. The pointer
    // refers into _prices, so it lasts only as long as that list is unchanged.
    const int index = std::max(stage, 0);
    if (index >= StageCount()) {
        return nullptr;
    }
    return &_prices[static_cast<std::size_t>(index)].Price();
}

}  // namespace Game
