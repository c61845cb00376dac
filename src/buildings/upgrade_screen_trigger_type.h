#pragma once

// The looks of the upgrade screen, by the place that opens it.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class UpgradeScreenTriggerType : std::int32_t {
    Default = 0,
    TownHall = 1,
    Blacksmith = 2,
    Bathyscaphe = 3,
    BathyscaphePlayer = 4,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(UpgradeScreenTriggerType);
RUNTIME_TYPE_NAME(UpgradeScreenTriggerType, "Game.UpgradeScreenTriggerType");

}  // namespace Game
