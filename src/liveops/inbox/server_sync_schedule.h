#pragma once

// When an inbox's server provider syncs next, in real time since start-up: at once or after a
// delay on request, then one auto-sync period after each sync (never again without auto sync);
// a closed connection suspends it. The provider's cycle (RunServerSyncCycle) polls it.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "host/framework/logger.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"

namespace Loomwork::Inbox {

class ServerSyncSchedule {
public:
    static constexpr double kMinimumPeriodSeconds = 180.0;

    ServerSyncSchedule(bool autoSync, std::optional<double> periodSeconds)
        : _autoSync(autoSync)
        , _periodSeconds(periodSeconds) {}

    // Takes the provider's logger; a period under three minutes (NaN too) is raised to three,
    // with a warning naming the provider.
    void Configure(const std::string& providerId, std::shared_ptr<Loggers::ILogger> logger);

    // A sync now, or `delaySeconds` of real time from now.
    void Request(float delaySeconds);

    void Suspend() { _next.reset(); }

    // After a sync, whatever its outcome.
    void ScheduleNext();

    [[nodiscard]] bool IsDue() const;

    const std::optional<float>& Next() const { return _next; }

    void LogError(const std::string& message) const;

private:
    bool _autoSync;
    std::optional<double> _periodSeconds;
    std::optional<float> _next;
    std::shared_ptr<Loggers::ILogger> _logger;
};

// Runs each due sync of the provider while it lives and the token holds, in steps of 100 ms; a
// failing sync is logged after `failure` and waits for the next period. Holds the provider only
// while it acts, so a provider that is gone ends its cycle.
template <class Provider, class Sync>
Runtime::Task<> RunServerSyncCycle(std::weak_ptr<Provider> weak,
                                   ServerSyncSchedule Provider::*schedule, Sync sync,
                                   std::string failure, Runtime::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        std::shared_ptr<Provider> provider = weak.lock();
        if (!provider) {
            co_return;
        }
        ServerSyncSchedule& plan = (*provider).*schedule;
        if (plan.IsDue()) {
            try {
                co_await sync(*provider, token);
            } catch (...) {
                plan.ScheduleNext();
                plan.LogError(failure + "\n" + Runtime::ExceptionText(std::current_exception()));
            }
            continue;
        }
        provider.reset();
        co_await Runtime::Delay(100, token);
    }
}

}  // namespace Loomwork::Inbox
