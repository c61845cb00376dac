/*
 * Fixes the number behind each feedback kind; Default and LightImpact are both 2, so they compare
 * equal and cannot both be case labels in one switch.
 */
#pragma once

// Kinds of haptic feedback that game code asks for.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class HapticFeedbackType : std::int32_t {
    None = 0,
    SoftLightImpact = 1,
    LightImpact = 2,
    Default = 2,
    MediumImpact = 3,
    HeavyImpact = 4,
    RigidImpact = 5,
    Success = 6,
    Failure = 7,
    Warning = 8,
    Selection = 9,
    SoftNoneImpact = 10,
};

RUNTIME_TYPE_NAME(HapticFeedbackType, "Loomwork.HapticFeedbackType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HapticFeedbackType);

}  // namespace Loomwork
