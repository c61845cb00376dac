#pragma once

// Every purchase-completion handler reports here: the product's entry in the save's purchases
// journal gets what the bought products grant and one more purchase, then the offers inbox is
// asked for a sync 3 s later, so the server's offers see the purchase (the upload carries the
// journal). Without a save nothing is recorded.

#include <memory>
#include <span>
#include <string>

#include "platform/runtime/event.h"

namespace Game {

class IProduct;
class PurchaseJournalProductData;

class OffersPurchases {
public:
    static constexpr float kSyncDelaySeconds = 3.0F;

    OffersPurchases() = delete;

    static void AddPurchase(const std::string& productId);
    static void AddPurchase(const std::string& productId,
                            std::span<const std::shared_ptr<IProduct>> rewards);
    // `reward` may be none.
    static void AddPurchase(const std::string& productId, const IProduct* reward);

    static void CommitPurchaseAndUpload(PurchaseJournalProductData& entry);

    // (product id, its entry) after each recorded purchase.
    static Runtime::Event<const std::string&, const PurchaseJournalProductData&>&
    PurchaseRecorded();
};

}  // namespace Game
