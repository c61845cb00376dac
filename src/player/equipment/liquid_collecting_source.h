#pragma once

// What the backpack hears of the hero's liquid collector (a component of the liquids area,
// above this one): the liquid it drains, each frame it drains one. The backpack's scene
// reference names that component; it is heard through this face.

#include "platform/runtime/event.h"
#include "resources/resource_type.h"

namespace Game {

class LiquidCollectingSource {
public:
    virtual Runtime::Event<ResourceType>& LiquidCollecting() = 0;

protected:
    ~LiquidCollectingSource() = default;
};

}  // namespace Game
