/*
 * Drives a countdown with a looping tween sequence whose callback calls UpdateTimerState. The
 * sequence is also the running state: IsRunning asks it directly, and starting or changing the
 * period replaces it.
 */
#include "ui/widgets/tween_timer_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"

namespace Loomwork::Timer {

namespace {

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so 1 and 1.0000001 match. The tiny floor is for
    // two zeros, which the strict comparison would otherwise call different.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

TweenTimerController::~TweenTimerController() {
    // The sequence's callback holds a bare this, so it must not outlive the controller.
    _timerTween.Kill();
}

bool TweenTimerController::IsRunning() const {
    return _timerTween.IsActive() && _timerTween.IsPlaying();
}

void TweenTimerController::ChangeUpdatePeriod(float period) {
    if (_timerTween.IsActive() && Approximately(period, _updatePeriod)) {
        return;
    }
    _updatePeriod = period;
    RestartTween();
}

void TweenTimerController::Start(RemainingTimeFunc remainingTimeFunc,
                                 std::optional<Runtime::TimeSpan> startingSpan, bool silent) {
    TimerController::Start(std::move(remainingTimeFunc), startingSpan, silent);
    // Reports the opening time at once, without waiting for the first frame.
    UpdateTimerState();
    RestartTween();
}

void TweenTimerController::Stop(bool silent) {
    // Read before the kill, after which IsRunning is false. A paused countdown also counts as not
    // running, so stopping it raises nothing.
    bool wasRunning = IsRunning();
    _timerTween.Kill();
    if (wasRunning) {
        TimerController::Stop(silent);
    }
}

void TweenTimerController::SetPaused(bool isPaused) {
    if (isPaused) {
        _timerTween.Pause();
    } else {
        _timerTween.Play();
    }
}

void TweenTimerController::Dispose() {
    _timerTween.Kill();
    TimerController::Dispose();
}

void TweenTimerController::RestartTween() {
    // Without this the old sequence would go on ticking beside the new one.
    _timerTween.Kill();
    _timerTween = Engine::Tweens::Sequence()
                      .AppendCallback([this] {
                          // A failing listener must not end the countdown.
                          try {
                              UpdateTimerState();
                          } catch (...) {
                              Runtime::Console::LogException(std::current_exception());
                          }
                      })
                      .AppendInterval(_updatePeriod)
                      .SetLoops(-1)
                      .SetTimeMode(Engine::TimeMode::Unscaled)
                      .SetId(this);
}

}  // namespace Loomwork::Timer
