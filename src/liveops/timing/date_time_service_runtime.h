#pragma once

// The running date-time service. A synchronization run asks the providers in order; a time
// that differs from the device's by more than one minute becomes the held deviation (within a
// minute, none), which `UtcNow` adds to the device's UTC time, clamped to the date range. A run
// without an answer keeps the deviation, reports `SyncCompleted(false)` and starts the retry
// loop (5 s, doubling while the network is reachable, capped at the longest timer, back to 5 s
// after waiting for the network). Pauses and returns from the background cancel the session and
// unsynchronize; a return starts a new run. Two callers during one run share it. Main thread
// only; the network-time provider alone works on a thread of its own.

#include <memory>
#include <optional>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/timing/date_time_service.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"

namespace Halden {
class IAppHost;
}

namespace Loomwork {

class DateTimeServiceEventsHandler;

class DateTimeService_Runtime : public IDateTimeService {
public:
    static constexpr const char* kEventsHandlerName = "DateTimeServiceEventsHandler";
    static constexpr int kRetryDelayMilliseconds = 5'000;

    DateTimeService_Runtime();
    ~DateTimeService_Runtime() override;

    using IDateTimeService::GetVerifiedDateTimeAsync;

    // "Providers required." without providers; takes over the configuration's handlers.
    void Configure(DateTimeServiceConfig& config);
    // The first run, waited for at most the configured timeout; then the pause handlers, ready.
    Runtime::Task<> StartAsync(const DateTimeServiceConfig& config, Halden::IAppHost& appHost,
                               Runtime::CancellationToken token);

    bool IsEnabled() const override { return true; }

    bool IsReady() const override { return _isReady; }

    bool IsSynchronized() const override { return _isSynchronized; }

    Runtime::Event<>& SyncStarted() override { return _syncStarted; }

    Runtime::Event<bool>& SyncCompleted() override { return _syncCompleted; }

    DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }

    DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }

    Runtime::Task<> SynchronizeAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedDateTimeAsync(bool forceSync, Runtime::CancellationToken token = {}) override;

    Runtime::DateTime UtcNow() const override;

    const std::optional<Runtime::TimeSpan>& Deviation() const { return _deviation; }

protected:
    // Both events carry this service's (or the variant's) UtcNow and IsSynchronized.
    void RaiseDateTimeChanged() { _dateTimeChanged.Raise(UtcNow(), _isSynchronized); }

private:
    Runtime::Task<> StartOrJoin(Runtime::CancellationToken token);
    Runtime::Task<> RunWorker(Runtime::CancellationToken session);
    Runtime::Task<std::optional<Runtime::DateTime>> AskProviders(Runtime::CancellationToken token);
    void StartRetry(Runtime::CancellationToken session);
    Runtime::Task<> RetryLoop(Runtime::CancellationToken session);
    Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedAfterSync(Runtime::CancellationToken token);
    void Unsynchronize();
    void OnAppPause();
    void OnAppResume();
    void Log(Loggers::LogLevel level, const std::string& message) const;

    std::vector<std::shared_ptr<IDateTimeProvider>> _providers;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::optional<Runtime::TimeSpan> _deviation;
    // Each session ends with the host's token too, so that work still waiting at the end of the
    // process unwinds with the rest.
    Runtime::CancellationToken _hostToken;
    std::unique_ptr<Runtime::CancellationTokenSource> _session;
    Runtime::Task<> _syncTask;
    Runtime::Task<> _retryTask;
    Runtime::CancellationToken _retrySession;
    bool _isReady = false;
    bool _isSynchronized = false;
    Runtime::Event<> _syncStarted;
    Runtime::Event<bool> _syncCompleted;
    DateTimeEvent _dateTimeChanged;
    DateTimeEvent _syncStateChanged;
    Engine::Ref<DateTimeServiceEventsHandler> _eventsHandler;
    Runtime::ScopedSubscription _pauseSubscription;
    Runtime::ScopedSubscription _resumeSubscription;
};

RUNTIME_TYPE_NAME(DateTimeService_Runtime, "Loomwork.DateTimeService_Runtime")

}  // namespace Loomwork
