#include "save/time_container.h"

#include <algorithm>

#include "save/game_save_services.h"

namespace Game {

double TimeContainer::Timer() const {
    return std::max(0.0,
                    (GameSaveServices::Current().UtcNow() - _lastIterationTime).TotalSeconds());
}

void TimeContainer::UpdateLastIterationTime(double secondsLeft) {
    _lastIterationTime = GameSaveServices::Current().UtcNow().ToUniversalTime().AddSeconds(
        -std::max(0.0, secondsLeft));
}

Runtime::TimeSpan TimeContainer::GetCurrentTimeSpan() const {
    return Runtime::TimeSpan::FromSeconds(_interval - Timer());
}

Runtime::TimeSpan TimeContainer::GetStartingTimeSpan() const {
    return Runtime::TimeSpan::FromSeconds(_interval);
}

}  // namespace Game
