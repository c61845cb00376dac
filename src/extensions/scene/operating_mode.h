#pragma once

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"

namespace Loomwork {

// Where a feature runs: a set of flags.
enum class OperatingMode : int {
    Disabled = 0,
    Player = 1,
    Editor = 2,
};
RUNTIME_TYPE_NAME(OperatingMode, "Loomwork.OperatingMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(OperatingMode);
RUNTIME_FLAG_ENUM(OperatingMode)

}  // namespace Loomwork
