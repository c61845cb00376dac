#pragma once

#include "extensions/scene/operating_mode.h"

namespace Loomwork {

class OperatingModeExtensions {
public:
    // Whether the mode enables the feature on a device: the Player flag counts, Editor does not.
    static bool IsEnabled(OperatingMode mode) {
        return (mode & OperatingMode::Player) != OperatingMode::Disabled;
    }
};

}  // namespace Loomwork
