#pragma once

// The liquid resources, each collected in its own player storage.

#include <span>

#include "resources/resource_type.h"

namespace Game {

class LiquidResources {
public:
    static std::span<const ResourceType> LiquidTypes();

    static bool IsLiquid(ResourceType type);
};

}  // namespace Game
