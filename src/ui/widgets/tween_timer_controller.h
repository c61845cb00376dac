#pragma once

// The countdown that ticks through an endless sequence on unscaled time (a tick, then one update
// period of waiting), so it keeps running whatever the game's time scale. A start ticks at once
// and then on every loop from the next frame on. A listener that fails is logged and the
// countdown goes on. Destroying the controller kills its sequence.

#include "platform/engine/tween/sequence.h"
#include "ui/widgets/timer_controller.h"

namespace Loomwork::Timer {

class TweenTimerController : public TimerController {
public:
    TweenTimerController() = default;
    ~TweenTimerController() override;

    TweenTimerController(const TweenTimerController&) = delete;
    TweenTimerController& operator=(const TweenTimerController&) = delete;

    using TimerController::Start;

    // Its sequence exists and plays.
    bool IsRunning() const override;
    // A period close to the current one (relative difference below a millionth) while ticking
    // changes nothing; any other restarts the ticking, so it also starts a stopped controller.
    void ChangeUpdatePeriod(float period) override;
    void Start(RemainingTimeFunc remainingTimeFunc,
               std::optional<Runtime::TimeSpan> startingSpan = std::nullopt,
               bool silent = false) override;
    // Raises Updated, and Ended unless silent, only when it was running.
    void Stop(bool silent = false) override;
    void SetPaused(bool isPaused) override;
    void Dispose() override;

private:
    void RestartTween();

    Engine::Sequence _timerTween;
};

}  // namespace Loomwork::Timer
