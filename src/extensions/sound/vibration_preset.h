#pragma once

// What each vibration kind plays on the device's motor: how long, how strong and whether in the
// motor's low-amplitude mode. Every platform's vibrations service plays these.

#include <optional>

#include "extensions/sound/vibration_type.h"

namespace Loomwork::LoomVibrations {

struct VibrationPreset {
    long long Duration;  // milliseconds
    int Amplitude;       // 1 to 255
    bool IsLowAmplitude;
};

// The kind's preset. A kind without one (None among them) logs "Internal error. Vibration type
// '<name>' is not implemented." and has none.
std::optional<VibrationPreset> FindVibrationPreset(VibrationType vibrationType);

}  // namespace Loomwork::LoomVibrations
