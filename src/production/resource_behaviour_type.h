#pragma once

// The behaviour flags of resource pickups, stored by number in scenes and templates.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class ResourceBehaviourType : std::int32_t {
    Default = 0,
    Static = 2,
    DontDestroy = 4,
    DontCollect = 8,
    // Worth five times its base amount.
    Golden = 16,
    DontWaste = 32,
    AlternativeBehavior = 64,
    DownScaled = 128,
    // Not wasted while the collector's storage has room for it.
    DontWasteAvailablePlace = 256,
    // Paid already: collecting it adds nothing.
    AlreadyCredited = 512,
    IgnoreAvailablePlace = 1024,
};
RUNTIME_FLAG_ENUM(ResourceBehaviourType)
RUNTIME_TYPE_NAME(ResourceBehaviourType, "Game.ResourceBehaviourType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceBehaviourType);

}  // namespace Game
