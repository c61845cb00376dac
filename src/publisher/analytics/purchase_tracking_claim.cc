/*
 * Remembers whether this object set the shared purchase-tracking data, so that it resets only its
 * own.
 */
#include "publisher/analytics/purchase_tracking_claim.h"

#include <utility>

#include "publisher/analytics/analytics_helper.h"
#include "save/game_save_services.h"

namespace Game {

void PurchaseTrackingClaim::Claim(const std::string& source, ActionInitiator initiator) {
    if (AnalyticsHelper::TrySetPurchaseTrackingData(source, initiator)) {
        _own = true;
    }
}

void PurchaseTrackingClaim::Release() {
    // The exchange clears the flag first, so a repeated Release, such as the destructor's, does
    // nothing.
    if (std::exchange(_own, false)) {
        AnalyticsHelper::ResetPurchaseTrackingData();
    }
}

}  // namespace Game
