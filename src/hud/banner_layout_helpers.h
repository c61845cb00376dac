#pragma once

// The banner-aware area of a popup, as much of it as its followers read: whether it works, and
// its object's local scale, which the area changes while a banner shows. The banner layout's own
// change brings the area's whole behaviour into this file.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BannerScalableArea final : public Engine::Behaviour {
public:
    bool IsActive() const { return _isActive; }

    // The area works from now on.
    void Activate() { _isActive = true; }

private:
    bool _isActive = false;
};

RUNTIME_TYPE_NAME(BannerScalableArea, "BannerScalableArea")

}  // namespace Game
