/*
 * Prices the instant purchase of a missing resource. Settings and the current save first decide
 * whether the sale is allowed; the price is then rounded up, checked against the int range, cast,
 * and held against the gems limit.
 */
#include "island_screens/resource_purchase_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/resource_settings.h"

namespace Game::ResourcePurchaseHelper {

int GetConvertionPriceInGems(ResourceType resourceType, int count, const std::string& productId) {
    if (resourceType == ResourceType::Gold || count <= 0) {
        return -1;
    }
    const GameSettings& settings = GameSettings::Get();
    const auto& hints = settings.ResourceHintSettingsData();
    // Starts out refused: the sale opens only when each condition below holds and there is a
    // current save that knows the resource.
    bool blocked = true;
    const auto& excluded = hints.NotBoughtForGoldResources();
    if (hints.IsBuyResourcesForGemsAvailable()
        && std::find(excluded.begin(), excluded.end(), resourceType) == excluded.end()
        && hints.IsResourceReceiverHasGoldPurchaseHint(productId)) {
        const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
        blocked = !storage || !storage->IsResourceKnown(resourceType);
    }
    const auto* descriptor = settings.GetResourceSettingDescriptor(resourceType);
    if (descriptor == nullptr || !(descriptor->PriceInGold() > 0) || blocked) {
        return -1;
    }
    // Single precision on purpose: 0.2f * 10 is exactly 2, where a double product would give 3.
    const float price = std::ceil(descriptor->PriceInGold() * static_cast<float>(count));
    // As a float the int maximum rounds up to 2147483648, so a price below it fits an int. The
    // negated test also turns NaN away, and it has to come before the cast, which is undefined out
    // of range.
    if (!(price < static_cast<float>(std::numeric_limits<int>::max()))) {
        return -1;
    }
    const int gems = static_cast<int>(price);
    if (hints.IsGemsLimitForBuyResourcesRequired() && gems > hints.GemsPriceLimit()) {
        return -1;
    }
    return gems;
}

}  // namespace Game::ResourcePurchaseHelper
