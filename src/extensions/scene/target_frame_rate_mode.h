#pragma once

#include "platform/runtime/enum_traits.h"

namespace Loomwork {

// How the frame rate is chosen at start-up.
enum class TargetFrameRateMode : int {
    ClosedTo60Hz = 0,  // the supported refresh rate nearest to 60
    ClosedTo90Hz = 1,
    ClosedTo120Hz = 2,
    LimitedTo60Hz = 3,  // exactly 60
    LimitedTo90Hz = 4,
    LimitedTo120Hz = 5,
    MaxSupported = 6,  // the highest supported refresh rate
};
RUNTIME_TYPE_NAME(TargetFrameRateMode, "Loomwork.TargetFrameRateMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TargetFrameRateMode);

}  // namespace Loomwork
