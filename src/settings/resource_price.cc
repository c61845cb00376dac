/*
 * Compares prices with the amounts the current resource provider reports for one storage; the list
 * form passes only when its entries pass the single check.
 */
#include "settings/resource_price.h"

#include "settings/resource_amount_provider.h"

namespace Game {

bool GameSettings::ResourcePrice::CanBeCovered(std::string_view storageID) const {
    return IResourceAmountProvider::Current().GetResource(storageID, _type) >= _amount;
}

bool GameSettings::ResourcePrice::CanBeCovered(std::optional<std::span<const ResourcePrice>> prices,
                                               std::optional<std::string_view> storageID) {
    // An absent or empty list counts as not coverable, not as free.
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
