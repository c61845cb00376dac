#pragma once

// A screen's hold on the purchase-tracking context: it takes the context only while none is
// pending and gives back only the one it took, at the latest when it is destroyed.
//
//     _trackingData.Claim(placement, ActionInitiator::Game);  // opening
//     _trackingData.Release();                                 // closing

#include <string>

namespace Game {

enum class ActionInitiator;  // save/game_save_services.h

class PurchaseTrackingClaim {
public:
    PurchaseTrackingClaim() = default;
    PurchaseTrackingClaim(const PurchaseTrackingClaim&) = delete;
    PurchaseTrackingClaim& operator=(const PurchaseTrackingClaim&) = delete;

    ~PurchaseTrackingClaim() { Release(); }

    void Claim(const std::string& source, ActionInitiator initiator);
    void Release();

private:
    bool _own = false;
};

}  // namespace Game
