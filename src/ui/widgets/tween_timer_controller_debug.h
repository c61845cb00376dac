#pragma once

// A tween countdown that can log its life: "[<mark>]: Timer started", "... stopped", "... paused"
// or "... resumed", and with every tick logged also "... updated" before each tick.

#include <string>

#include "ui/widgets/tween_timer_controller.h"

namespace Loomwork::Timer {

class TweenTimerControllerDebug final : public TweenTimerController {
public:
    enum class LoggingType {
        Off = 0,
        StartStop = 1,
        All = 2,
    };

    void EnableLogs(std::string mark, bool all);
    void DisableLogs();

    using TweenTimerController::Start;
    void Start(RemainingTimeFunc remainingTimeFunc,
               std::optional<Runtime::TimeSpan> startingSpan = std::nullopt,
               bool silent = false) override;
    void Stop(bool silent = false) override;
    void SetPaused(bool isPaused) override;
    void UpdateTimerState() override;

private:
    void Log(const char* what) const;

    LoggingType _loggingType = LoggingType::Off;
    std::string _logMark;
};

}  // namespace Loomwork::Timer
