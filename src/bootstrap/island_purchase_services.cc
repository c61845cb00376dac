#include "bootstrap/island_purchase_services.h"

#include <optional>

#include "platform/sdk/in_app_store.h"
#include "publisher/analytics/analytics_helper.h"
#include "store/purchases/iap_product_ids.h"

namespace Game {

namespace {

IapTrackingProduct TrackedProduct(const std::string& productId) {
    const std::optional<Sdk::StoreProduct> listed = Sdk::InAppStore::FindProduct(productId);
    return {.ProductId = productId,
            .StoreProductId = listed ? listed->StoreId : std::string(),
            .Family = IapProductIds::GetFamily(productId)};
}

}  // namespace

void IslandPurchaseServices::TrackPurchaseAttempt(const std::string& productId) {
    AnalyticsHelper::TrackPurchaseProductIntention(TrackedProduct(productId));
}

void IslandPurchaseServices::TrackPurchaseResult(const std::string& productId,
                                                 PurchaseAnswer answer) {
    AnalyticsHelper::TrackPurchaseProductComplete(
        TrackedProduct(productId), answer == PurchaseAnswer::Paid ? IapPurchaseAnswer::Paid
                                   : answer == PurchaseAnswer::Cancelled
                                       ? IapPurchaseAnswer::Cancelled
                                       : IapPurchaseAnswer::Failed);
}

}  // namespace Game
