#pragma once

// Store purchases' reports in the island game: every purchase the store is asked for, and its
// answer, goes to the publisher's analytics with the product's store id and family.

#include <string>

#include "store/purchases/purchase_services.h"

namespace Game {

class IslandPurchaseServices final : public PurchaseServices {
public:
    void TrackPurchaseAttempt(const std::string& productId) override;
    void TrackPurchaseResult(const std::string& productId, PurchaseAnswer answer) override;
};

}  // namespace Game
