#pragma once

// A receiver that sells one purchase (a seed, a watering, a house): once paid in full it raises
// Full and the purchase is kept in the save; undone, its storage empties, it shows again and
// raises Empty. Receivers that can be paid again and again (EndlessResourceReceiver) reset
// themselves after each sale.

#include "platform/runtime/event.h"
#include "production/limited_resource_receiver_base.h"

namespace Game {

class LimitedResourceReceiver : public LimitedResourceReceiverBase {
public:
    Runtime::Event<> Full;
    Runtime::Event<> Empty;

    // Reverts the purchase in the save, clears the storage, shows the receiver, raises Empty.
    virtual void UnPurchase() = 0;

    // Fills the receiver as paid, which raises Full.
    virtual void ForcePurchase() = 0;

    // Records the purchase as done in the save.
    virtual void MarkPurchased() = 0;
};

class EndlessResourceReceiver : public LimitedResourceReceiver {
public:
    // Clears the storage and the counters so that the price can be paid again.
    virtual void ResetState() = 0;
};

}  // namespace Game
