#pragma once

// The frame rates the screen supports and the engine's target frame rate. A screen reporting no
// usable refresh rate falls back to 60.

#include "extensions/scene/target_frame_rate_mode.h"
#include "platform/engine/screen.h"

namespace Loomwork {

class TargetFrameRateUtils {
public:
    // The refresh rate rounded to a whole number, halves to even (59.94 gives 60, 30.5 gives 30).
    static int GetRefreshRate(const Engine::Resolution& resolution);

    static int GetMaxSupportedFrameRate();

    // The supported rate nearest to `value`, the lower one on a tie. Only rates strictly
    // between 0 and 2 * value qualify: with none, 60.
    static int GetNearestFrameRate(int value);

    // Throws NotImplementedException "mode" for a value outside the enumeration.
    static int GetTargetFrameRate(TargetFrameRateMode mode);

    static void SetTargetFrameRate(int targetFrameRate);
    static void SetTargetFrameRate(TargetFrameRateMode mode);
};

}  // namespace Loomwork
