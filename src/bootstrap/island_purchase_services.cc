/*
 * Forwards purchase attempts and results to the analytics helper, translating the answer into the
 * helper's own enum.
 */
#include "bootstrap/island_purchase_services.h"

#include "publisher/analytics/analytics_helper.h"

namespace Game {

void IslandPurchaseServices::TrackPurchaseAttempt(const std::string& productId) {
    AnalyticsHelper::TrackPurchaseProductIntention(productId);
}

void IslandPurchaseServices::TrackPurchaseResult(const std::string& productId,
                                                 PurchaseAnswer answer) {
    // Whatever is neither Paid nor Cancelled counts as Failed, including any value added to
    // PurchaseAnswer later.
    AnalyticsHelper::TrackPurchaseProductComplete(
        productId, answer == PurchaseAnswer::Paid        ? IapPurchaseAnswer::Paid
                   : answer == PurchaseAnswer::Cancelled ? IapPurchaseAnswer::Cancelled
                                                         : IapPurchaseAnswer::Failed);
}

}  // namespace Game
