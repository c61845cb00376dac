#pragma once

// What purchases report to areas above them. The base answers report nothing.

#include <memory>
#include <string>

namespace Game {

class PurchaseServices {
public:
    // How the store answered a purchase.
    enum class PurchaseAnswer {
        Paid,
        Cancelled,
        Failed
    };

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

    // The store was asked to sell the product.
    virtual void TrackPurchaseAttempt(const std::string& productId) { (void)productId; }

    // The store answered the purchase of the product.
    virtual void TrackPurchaseResult(const std::string& productId, PurchaseAnswer answer) {
        (void)productId;
        (void)answer;
    }
};

}  // namespace Game
