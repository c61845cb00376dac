#pragma once

// Buying the no-ads pack, wherever it is sold (the pack screens, the screen before an
// interstitial): the ads go for good, the bundle's extra rewards for the player's progress are
// given and journalled with the purchase, the running sale ends and the HUD's button goes.
//
//     if (result.IsPaid()) { GiveNoAdsPurchase(result, "store_no_ads_pack"); }

#include <memory>
#include <string>
#include <vector>

namespace Sunmeadow {
class IAPNoAdsBundle;
}

namespace Game {

class IProduct;
class RewardSettings;
class PurchaseResult;

// The bundle `offerId` names, else the default bundle; none when the settings hold neither.
[[nodiscard]] const Sunmeadow::IAPNoAdsBundle* FindNoAdsBundle(const std::string& offerId);

// The bundle's extra rewards at the player's progress (the main island's open mission number);
// none before the player has one.
[[nodiscard]] const std::vector<RewardSettings>*
NoAdsBundleRewardSettings(const Sunmeadow::IAPNoAdsBundle& bundle);

// The products of those rewards, leaving out any the settings cannot make.
[[nodiscard]] std::vector<std::shared_ptr<IProduct>>
NoAdsBundleRewards(const Sunmeadow::IAPNoAdsBundle& bundle);

// A paid purchase of a no-ads product: its bundle's rewards given under `placement`, journalled
// and acknowledged, the ads switched off, the active sale removed and the HUD's button updated.
void GiveNoAdsPurchase(const PurchaseResult& result, const std::string& placement);

// The store's giver of orders sold without a content record, for the no-ads products: a paid
// no-ads order the game never completed is given at the next start, or at once when its screen
// closed during the purchase. False for any other product.
[[nodiscard]] bool GiveNoAdsOrder(const PurchaseResult& result, const std::string& placement);

}  // namespace Game
