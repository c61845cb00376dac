/*
 * Compares prices with the amounts of the current provider. A list is checked price by price
 * without adding up, so two prices of 6 are both covered by 10.
 */
#include "resources/resource_price.h"

#include "resources/resource_amount_provider.h"

namespace Game {

bool ResourcePrice::CanBeCovered(std::string_view storageID) const {
    return IResourceAmountProvider::Current().GetResource(storageID, _type) >= _amount;
}

bool ResourcePrice::CanBeCovered(std::optional<std::span<const ResourcePrice>> prices,
                                 std::optional<std::string_view> storageID) {
    // These cases return before the provider is needed, so they do not throw without one.
    if (!prices || prices->empty() || !storageID) {
        return false;
    }
    for (const ResourcePrice& price : *prices) {
        if (!price.CanBeCovered(*storageID)) {
            return false;
        }
    }
    return true;
}

}  // namespace Game
