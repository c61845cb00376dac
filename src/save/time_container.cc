#include "save/time_container.h"

#include <algorithm>

#include "save/game_save_services.h"

namespace Game {

double TimeContainer::Timer() const {
    return std::max(0.0,
                    (GameSaveServices::Current().UtcNow() - _lastIterationTime).TotalSeconds());
}

void TimeContainer::UpdateLastIterationTime(double secondsLeft) {
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow().ToUniversalTime();
    const Runtime::DateTime earliest = Runtime::DateTime::MinValue().ToUniversalTime();
    // No earlier than the smallest date-time: before the game clock is set its now is that
    // very date, and a count from a hostile save may be of any size.
    const double seconds = std::max(0.0, secondsLeft);
    _lastIterationTime =
        seconds < (now - earliest).TotalSeconds() - 1 ? now.AddSeconds(-seconds) : earliest;
}

Runtime::TimeSpan TimeContainer::GetCurrentTimeSpan() const {
    return Runtime::TimeSpan::FromSeconds(_interval - Timer());
}

Runtime::TimeSpan TimeContainer::GetStartingTimeSpan() const {
    return Runtime::TimeSpan::FromSeconds(_interval);
}

}  // namespace Game
