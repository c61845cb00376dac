#pragma once

#include "platform/runtime/enum_traits.h"

namespace Loomwork {

// Where a feature runs: a set of flags.
enum class OperatingMode : int {
    Disabled = 0,
    Player = 1,
    Editor = 2,
};
RUNTIME_TYPE_NAME(OperatingMode, "Loomwork.OperatingMode")
RUNTIME_ENUM_MEMBERS(OperatingMode, Disabled, Player, Editor)

constexpr OperatingMode operator|(OperatingMode a, OperatingMode b) {
    return static_cast<OperatingMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr OperatingMode operator&(OperatingMode a, OperatingMode b) {
    return static_cast<OperatingMode>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace Loomwork
