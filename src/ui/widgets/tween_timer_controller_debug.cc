/*
 * Wraps the tween countdown's operations with console lines that carry a mark, leaving the timing
 * to the base class. Log writes the start, stop and pause lines unless logging is off, while tick
 * lines need the All level.
 */
#include "ui/widgets/tween_timer_controller_debug.h"

#include "platform/runtime/console.h"

namespace Loomwork::Timer {

void TweenTimerControllerDebug::EnableLogs(std::string mark, bool all) {
    _logMark = std::move(mark);
    _loggingType = all ? LoggingType::All : LoggingType::StartStop;
}

void TweenTimerControllerDebug::DisableLogs() {
    _loggingType = LoggingType::Off;
    _logMark.clear();
}

void TweenTimerControllerDebug::Start(RemainingTimeFunc remainingTimeFunc,
                                      std::optional<Runtime::TimeSpan> startingSpan, bool silent) {
    // The base start ticks at once, so with All the "updated" line precedes "started".
    TweenTimerController::Start(std::move(remainingTimeFunc), startingSpan, silent);
    Log("started");
}

void TweenTimerControllerDebug::Stop(bool silent) {
    TweenTimerController::Stop(silent);
    // Written even if there was nothing running to stop.
    Log("stopped");
}

void TweenTimerControllerDebug::SetPaused(bool isPaused) {
    TweenTimerController::SetPaused(isPaused);
    Log(isPaused ? "paused" : "resumed");
}

void TweenTimerControllerDebug::UpdateTimerState() {
    if (_loggingType == LoggingType::All) {
        Runtime::Console::Log("[" + _logMark + "]: Timer updated");
    }
    // Comes after the line, so a tick whose listener throws is still logged.
    TweenTimerController::UpdateTimerState();
}

void TweenTimerControllerDebug::Log(const char* what) const {
    if (_loggingType != LoggingType::Off) {
        Runtime::Console::Log("[" + _logMark + "]: Timer " + what);
    }
}

}  // namespace Loomwork::Timer
