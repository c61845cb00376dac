/*
 * Compares sets with the amounts of the current provider, each on its own; nothing is summed or
 * deducted.
 */
#include "resources/resource_set.h"

#include "resources/resource_amount_provider.h"

namespace Game {

bool ResourceSet::CanBeCovered(std::string_view storageID) const {
    return IResourceAmountProvider::Current().GetResource(storageID, _type) >= _count;
}

bool ResourceSet::CanBeCovered(std::optional<std::span<const ResourceSet>> prices,
                               std::optional<std::string_view> storageID) {
    // An empty list passes this test, skips the loop and counts as covered, unlike in
    // ResourcePrice.
    if (!prices || !storageID) {
        return false;
    }
    for (const ResourceSet& price : *prices) {
        if (!price.CanBeCovered(*storageID)) {
            return false;
        }
    }
    return true;
}

}  // namespace Game
