#pragma once

// What the HUD reads of a VIP chest: whether its offer runs and whether the chest is ready to
// open, with an event when the readiness changes. The store's VIP chest container implements it.

#include "platform/runtime/event.h"

namespace Game {

class IVipChestState {
public:
    virtual ~IVipChestState() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsReady() const = 0;

    // Raised with the new readiness.
    Runtime::Event<bool> StateChanged;
};

}  // namespace Game
