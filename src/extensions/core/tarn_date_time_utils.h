#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/date_time.h"

namespace Tarn {

class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // The later date; b when they are equal.
    static Runtime::DateTime Max(const Runtime::DateTime& a, const Runtime::DateTime& b) {
        return a > b ? a : b;
    }

    // The earlier date; b when they are equal.
    static Runtime::DateTime Min(const Runtime::DateTime& a, const Runtime::DateTime& b) {
        return a < b ? a : b;
    }

    // `date` moved by `minutes`, held to MinValue..MaxValue instead of throwing; NaN moves it
    // by nothing. Durations from settings and remote configuration go through it.
    static Runtime::DateTime SaturatingAddMinutes(const Runtime::DateTime& date, double minutes) {
        if (std::isnan(minutes)) {
            return date;
        }
        const std::int64_t up = Runtime::DateTime::MaxTicks - date.Ticks();
        const std::int64_t down = -date.Ticks();
        const double ticks = minutes * static_cast<double>(Runtime::TimeSpan::TicksPerMinute);
        // Compared as doubles first, so that the rounding below never leaves the int64 range.
        std::int64_t delta = 0;
        if (ticks >= static_cast<double>(up)) {
            delta = up;
        } else if (ticks <= static_cast<double>(down)) {
            delta = down;
        } else {
            delta = std::clamp<std::int64_t>(std::llround(ticks), down, up);
        }
        return date.AddTicks(delta);
    }
};

}  // namespace Tarn
