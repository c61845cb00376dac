#pragma once

// The events that upload the player save to its cloud slot, as flags: the cloud-save settings
// switch each on or off.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class CloudSaveTriggers : std::int32_t {
    None = 0,
    PurchaseIap = 1,
    IncreaseIslandLevel = 4,
    IncreaseUserLevel = 8,
    Timer = 16,
};

RUNTIME_TYPE_NAME(CloudSaveTriggers, "Game.CloudSaveTriggers");
RUNTIME_ENUM_MEMBERS(CloudSaveTriggers, None, PurchaseIap, IncreaseIslandLevel, IncreaseUserLevel,
                     Timer)
RUNTIME_FLAG_ENUM(CloudSaveTriggers)

}  // namespace Game
