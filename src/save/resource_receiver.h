#pragma once

// What the save asks of a receiver placed on the loaded island (the world object that unlocks a
// product when resources are delivered to it).

#include <string>

namespace Game {

class IResourceReceiver {
public:
    virtual ~IResourceReceiver() = default;

    // The receiver's entity id, under which the save records its purchase and storage.
    virtual const std::string& Id() const = 0;

    // The product the receiver unlocks.
    virtual const std::string& ProductId() const = 0;

    // Whether the receiver's price is shown now.
    virtual bool IsPriceVisible() const = 0;

    // The receiver's own purchase: its blueprint bought when the product needs one, its storage
    // filled to the price, the purchase recorded in the save (permanently when asked).
    virtual void ForcePurchase(bool permanently) = 0;

    // Undoes the purchase when the save lets it be reverted, clearing the receiver's storage.
    virtual void UnPurchase() = 0;
};

}  // namespace Game
