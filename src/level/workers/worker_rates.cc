/*
 * Turns the settings' rates per minute into rates per second and amounts into counts, with invalid
 * input giving 0.
 */
#include "level/workers/worker_rates.h"

#include <algorithm>
#include <cmath>

#include "settings/game_settings.h"

namespace Game {

int WholeCount(double value) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 as well.
    if (!(value > 0)) {
        return 0;
    }
    // Limited before the cast, since converting a double beyond the int range is undefined;
    // infinity gives 2147483647.
    return static_cast<int>(std::min(std::floor(value), 2147483647.0));
}

double PerSecond(double perMinute) {
    return perMinute > 0 && std::isfinite(perMinute) ? perMinute / 60 : 0;
}

double WorkerRatePerSecond(AIResourceCollectorType type) {
    const auto* settings = GameSettings::Get().GetResourceCollectorSettings(type);
    return settings != nullptr ? PerSecond(settings->ResourcesPerMinute()) : 0;
}

}  // namespace Game
