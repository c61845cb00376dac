/*
 * Carries out skips by rewriting the saved timer's elapsed seconds and reads progress and time
 * left from the same timer.
 */
#include "buildings/skip_time_parameters.h"

namespace Game {

void TimeContainerSkipTimeParameters::SkipMinutes(int value) {
    // Multiplying by 60.0 works in double, so a large minute count cannot overflow an int.
    _container.UpdateLastIterationTime(_container.Timer() + value * 60.0);
}

void TimeContainerSkipTimeParameters::Complete() {
    _container.UpdateLastIterationTime(_container.Interval());
}

float TimeContainerSkipTimeParameters::GetProgress() const {
    if (_container.Interval() <= 0) {
        return 1;
    }
    return static_cast<float>(_container.Timer()) / _container.Interval();
}

Runtime::TimeSpan TimeContainerSkipTimeParameters::GetTimeLeft() const {
    if (_container.Interval() <= 0) {
        return Runtime::TimeSpan::FromSeconds(0);
    }
    return _container.GetCurrentTimeSpan();
}

}  // namespace Game
