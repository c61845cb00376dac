/*
 * Finds the no-ads bundle, turns its rewards into products and completes a purchase.
 * GiveNoAdsPurchase does not check the payment itself, so callers must pass a paid result.
 * GiveNoAdsOrder goes the same way after checking that the product belongs to a no-ads bundle.
 */
#include "store/no_ads/no_ads_pack.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "game/liveops/offers_user_data.h"
#include "game/play/session_offer_services.h"
#include "publisher/quill_kit.h"
#include "settings/game_settings.h"
#include "settings/no_ads_settings.h"
#include "store/helpers/no_ads_offer_helper.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"

namespace Game {

const Sunmeadow::IAPNoAdsBundle* FindNoAdsBundle(const std::string& offerId) {
    const Sunmeadow::NoAdsSettings& settings = GameSettings::Get().NoAdsSettings();
    if (const Sunmeadow::IAPNoAdsBundle* bundle = settings.GetNoAdsBundleByOfferID(offerId)) {
        return bundle;
    }
    return settings.GetDefaultNoAdsBundle();
}

const std::vector<RewardSettings>*
NoAdsBundleRewardSettings(const Sunmeadow::IAPNoAdsBundle& bundle) {
    const std::optional<std::int32_t> level = UserDataProvider::GetLastMissionNumber();
    // Null here means that there is no mission number yet; NoAdsBundleRewards turns it into an
    // empty list.
    return level ? bundle.GetRewards(*level) : nullptr;
}

std::vector<std::shared_ptr<IProduct>> NoAdsBundleRewards(const Sunmeadow::IAPNoAdsBundle& bundle) {
    std::vector<std::shared_ptr<IProduct>> products;
    const std::vector<RewardSettings>* rewards = NoAdsBundleRewardSettings(bundle);
    if (rewards == nullptr) {
        return products;
    }
    for (const RewardSettings& reward : *rewards) {
        if (std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(reward)) {
            products.push_back(std::move(product));
        }
    }
    return products;
}

void GiveNoAdsPurchase(const PurchaseResult& result, const std::string& placement) {
    // Looks the bundle up by the product bought, not by the active offer, which may have changed
    // since. If no bundle matches, there are no rewards, but the ads still go off.
    const Sunmeadow::IAPNoAdsBundle* bundle =
        GameSettings::Get().NoAdsSettings().GetAnyNoAdsBundleByProductId(result.ProductId());
    const std::vector<std::shared_ptr<IProduct>> rewards =
        bundle ? NoAdsBundleRewards(*bundle) : std::vector<std::shared_ptr<IProduct>>{};
    RewardUtils::GiveReward(rewards, placement, nullptr, true);
    OffersPurchases::AddPurchase(result.ProductId(), rewards);
    // Acknowledged only after the rewards are given and recorded, so an interruption before this
    // point leaves the order open to be given later.
    result.Acknowledge();
    QuillKitInternal::QuillKit::enablePremium();
    NoAdsOfferHelper::RemoveActiveOffer();
    // Comes last because the button's visibility depends on the premium state and the active
    // offer, both changed just above.
    SessionOfferServices::Current().UpdateNoAdsButton();
}

bool GiveNoAdsOrder(const PurchaseResult& result, const std::string& placement) {
    if (GameSettings::Get().NoAdsSettings().GetAnyNoAdsBundleByProductId(result.ProductId())
        == nullptr) {
        // The result is left unacknowledged, so another giver can still handle it.
        return false;
    }
    GiveNoAdsPurchase(result, placement);
    return true;
}

}  // namespace Game
