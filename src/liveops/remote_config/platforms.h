#pragma once

// The platforms a feature is switched on for, as flags.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class Platforms : std::int32_t {
    None = 0,
    Editor = 1,
    Android = 2,
    Ios = 4,
    Player = 6,  // Android and Ios; shown as "Any Player"
};

RUNTIME_TYPE_NAME(Platforms, "Loomwork.Platforms");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Platforms);
RUNTIME_FLAG_ENUM(Platforms)

class PlatformsExtensions {
public:
    // The platform this program is built for. The headless build stands in for the Android
    // build, so that platform-dependent switches behave as they do on the device.
    static constexpr Platforms kBuildPlatform = Platforms::Android;

    // True when `platforms` includes the platform this program is built for.
    static constexpr bool IsEnabled(Platforms platforms) {
        return (platforms & kBuildPlatform) != Platforms::None;
    }
};

}  // namespace Loomwork
