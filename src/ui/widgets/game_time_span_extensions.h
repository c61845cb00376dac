#pragma once

// The game's text of the time left on a building upgrade, in the short unit texts ("1d 3h").

#include <string>

#include "platform/runtime/time_span.h"

namespace Game {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // Days, hours, minutes and seconds separated by spaces, the larger units shown when their
    // total reaches 1. Not `dynamic`: seconds only when there are some, and nothing after the
    // last non-zero unit ("2d", "1d 3h", "1d 0h 5m", "30s", "" for no time left). `dynamic`:
    // down to the seconds, always ("5m 0s", "0s").
    static std::string ToTimerUpgradeFormat(const Runtime::TimeSpan& timer, bool dynamic);
};

}  // namespace Game
