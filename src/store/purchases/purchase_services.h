#pragma once

// What purchases report to areas above them. The base answers report nothing.

#include <memory>
#include <string>

namespace Game {

class PurchaseServices {
public:
    virtual ~PurchaseServices() = default;

    // The registered services, or the base answers when none is.
    static PurchaseServices& Current();

    static void SetCurrent(std::shared_ptr<PurchaseServices> services);

    // A server offer was bought.
    virtual void TrackRemoteOfferPurchased(const std::string& offerId, const std::string& offerName,
                                           const std::string& productId,
                                           const std::string& trackingPayload) {
        (void)offerId;
        (void)offerName;
        (void)productId;
        (void)trackingPayload;
    }
};

}  // namespace Game
