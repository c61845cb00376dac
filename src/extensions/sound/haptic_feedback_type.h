#pragma once

// Kinds of haptic feedback that game code asks for.

#include <cstdint>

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

}  // namespace Loomwork
