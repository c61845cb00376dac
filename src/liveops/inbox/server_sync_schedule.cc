/*
 * Keeps one optional point in engine real time at which the next sync falls due, and compares it
 * with the clock when polled. Requests and rescheduling overwrite that same point, so the latest
 * call wins and nothing queues up. Configure applies the three-minute floor, which ScheduleNext
 * then relies on when it adds the period.
 */
#include "liveops/inbox/server_sync_schedule.h"

#include <utility>

#include "platform/engine/time.h"

namespace Loomwork::Inbox {
namespace {

float Now() {
    return Engine::Time::RealtimeSinceStartup();
}

}  // namespace

void ServerSyncSchedule::Configure(const std::string& providerId,
                                   std::shared_ptr<Loggers::ILogger> logger) {
    _logger = std::move(logger);
    // NaN fails the comparison too, and takes the floor.
    if (_periodSeconds && !(*_periodSeconds >= kMinimumPeriodSeconds)) {
        if (_logger) {
            _logger->Log(Loggers::LogLevel::Warning,
                         providerId + ": AutoSyncPeriod cannot be less than 3 minutes.");
        }
        // A period of 60 becomes 180; an unset period skips the check and stays unset.
        _periodSeconds = kMinimumPeriodSeconds;
    }
}

void ServerSyncSchedule::Request(float delaySeconds) {
    // A zero, negative or NaN delay fails the comparison and makes the sync due at once.
    _next = delaySeconds > 0 ? Now() + delaySeconds : Now();
}

void ServerSyncSchedule::ScheduleNext() {
    if (!_autoSync || !_periodSeconds) {
        _next.reset();
        return;
    }
    _next = Now() + static_cast<float>(*_periodSeconds);
}

bool ServerSyncSchedule::IsDue() const {
    return _next && *_next <= Now();
}

void ServerSyncSchedule::LogError(const std::string& message) const {
    if (_logger) {
        _logger->Log(Loggers::LogLevel::Error, message);
    }
}

}  // namespace Loomwork::Inbox
