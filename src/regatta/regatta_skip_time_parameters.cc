/*
 * Measures a cooldown against the game clock at each call.
 */
#include "regatta/regatta_skip_time_parameters.h"

#include "game/clock/time_manager.h"

namespace Game::Regatta {

float RegattaSkipTimeParameters::GetProgress() const {
    if (_totalSeconds <= 0) {
        return 1;
    }
    const double left = GetTimeLeft().TotalSeconds();
    // With a total of 600 seconds and 150 left, this is 1 - 0.25 = 0.75.
    return static_cast<float>(1.0 - left / static_cast<double>(_totalSeconds));
}

Runtime::TimeSpan RegattaSkipTimeParameters::GetTimeLeft() const {
    return _endTime - TimeManager::UTCNow();
}

}  // namespace Game::Regatta
