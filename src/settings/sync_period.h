#pragma once

// The automatic sync period of an inbox's server provider, which the settings give in minutes.

#include <cmath>
#include <optional>

namespace Game {

// Seconds; none at 0 minutes or below and for a value that is not finite.
[[nodiscard]] inline std::optional<double> SyncPeriodSeconds(float minutes) {
    if (!std::isfinite(minutes) || minutes <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(minutes) * 60.0;
}

}  // namespace Game
