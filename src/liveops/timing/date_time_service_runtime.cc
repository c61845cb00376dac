/*
 * Keeps a corrected UTC time by asking outside providers and remembering how far the device clock
 * is off. Start-up, explicit requests, retries and app resumes meet in StartOrJoin, which lets
 * callers share one worker. The worker runs under a session token, stores the deviation and the
 * synchronized flag, and then raises the events. A failed run starts a retry loop on the same
 * session, so cancelling the session on a pause, a resume, a new run or destruction stops both.
 * Configure must come first, then StartAsync, which opens the service to outside requests.
 */
#include "liveops/timing/date_time_service_runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "extensions/scene/network_utils.h"
#include "host/app_host/app_host_scene_object_extensions.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/framework/loomwork_task_extensions.h"
#include "liveops/timing/date_time_service_events_handler.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/when_any.h"

namespace Loomwork {
namespace {

using Loggers::LogLevel;

// A difference of exactly one minute or less counts as none: the device time is then used
// unchanged and still counts as verified.
const Runtime::TimeSpan kAllowedDeviation = Runtime::TimeSpan::FromMinutes(1);

// The longest wait the timers take; longer delays stay there (a doubling never overflows).
constexpr std::int64_t kMaxDelayMilliseconds = INT_MAX;

// Whole milliseconds of a span: negative as 0, too long as the largest int.
int SaturatedMilliseconds(Runtime::TimeSpan span) {
    // Clamped while still 64 bits wide, since narrowing first could turn a long span into a wrong
    // number. Less than a millisecond becomes 0.
    const std::int64_t milliseconds = span.Ticks() / Runtime::TimeSpan::TicksPerMillisecond;
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, INT_MAX));
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

DateTimeService_Runtime::DateTimeService_Runtime() = default;

// The worker and the retry loop use this object's members, so their session is cancelled here.
DateTimeService_Runtime::~DateTimeService_Runtime() {
    if (_session) {
        _session->Cancel();
    }
}

void DateTimeService_Runtime::Log(LogLevel level, const std::string& message) const {
    // There is no logger before Configure; messages are then dropped.
    if (_logger) {
        _logger->Log(level, message);
    }
}

void DateTimeService_Runtime::Configure(DateTimeServiceConfig& config) {
    // Checked before anything is taken over, so a rejected configuration keeps its handlers.
    if (config.Providers.empty()) {
        throw Runtime::ArgumentException("Providers required.");
    }
    _providers = config.Providers;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    for (auto& handler : config.SyncStarted) {
        _syncStarted.Add(std::move(handler));
    }
    for (auto& handler : config.SyncCompleted) {
        _syncCompleted.Add(std::move(handler));
    }
    for (auto& handler : config.DateTimeChanged) {
        _dateTimeChanged.Add(std::move(handler));
    }
    for (auto& handler : config.SyncStateChanged) {
        _syncStateChanged.Add(std::move(handler));
    }
    // The functions were moved out and are left in an unspecified state, so they must not stay in
    // the lists.
    config.SyncStarted.clear();
    config.SyncCompleted.clear();
    config.DateTimeChanged.clear();
    config.SyncStateChanged.clear();
}

Runtime::Task<> DateTimeService_Runtime::StartAsync(const DateTimeServiceConfig& config,
                                                    Halden::IAppHost& appHost,
                                                    Runtime::CancellationToken token) {
    // Stored before the first run, because StartOrJoin links the session to it.
    _hostToken = token;
    const int timeout = SaturatedMilliseconds(config.SyncOnStartTimeout);
    // Goes round SynchronizeAsync, which would throw as long as _isReady is false.
    Runtime::Task<> run = StartOrJoin(token);
    // A timeout below one millisecond means no waiting at all. With the default 200 ms and a
    // provider that needs 500 ms, start-up goes on after 200 ms and the run finishes in the
    // background.
    if (timeout >= 1 && !run.IsCompleted()) {
        // The wait ends with the run or the timeout; the delay is ended either way, so nothing
        // is left waiting.
        auto wait = Runtime::CancellationTokenSource::CreateLinkedTokenSource(token);
        Runtime::Task<> delay = Runtime::Delay(timeout, wait.Token());
        std::vector<Runtime::Task<>> either;
        either.push_back(run);
        either.push_back(delay);
        static_cast<void>(co_await Runtime::WhenAny(either));
        wait.Cancel();
        co_await Runtime::CompletionAwaiter(delay);
    }
    // The run is not awaited for its result, so a failed first synchronization does not fail
    // start-up.
    Halden::Threading::TaskExtensions::Forget(run);
    // Created only after the wait, so a pause during it does not cancel the first run.
    _eventsHandler =
        Halden::AppHostSceneObjectExtensions::CreateChild<DateTimeServiceEventsHandler>(
            appHost.SceneObject(), kEventsHandlerName);
    _pauseSubscription =
        _eventsHandler->AppPause().Subscribe(this, &DateTimeService_Runtime::OnAppPause);
    _resumeSubscription =
        _eventsHandler->AppResume().Subscribe(this, &DateTimeService_Runtime::OnAppResume);
    _isReady = true;
}

Runtime::Task<> DateTimeService_Runtime::SynchronizeAsync(Runtime::CancellationToken token) {
    // Not a coroutine, so this is thrown at the call itself and not through the returned task.
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    return StartOrJoin(token);
}

// The caller's token goes only to Join and never to the worker, so one caller giving up does not
// stop the run for the others.
Runtime::Task<> DateTimeService_Runtime::StartOrJoin(Runtime::CancellationToken token) {
    if (!_syncTask || _syncTask.IsCompleted()) {
        // The previous worker is done, but its retry loop may still be waiting on this session;
        // cancelling ends it, as the new run takes over.
        if (_session) {
            _session->Cancel();
        }
        _session = std::make_unique<Runtime::CancellationTokenSource>(
            _hostToken.CanBeCanceled()
                ? Runtime::CancellationTokenSource::CreateLinkedTokenSource(_hostToken)
                : Runtime::CancellationTokenSource());
        _syncTask = RunWorker(_session->Token());
    }
    return TaskExtensions::Join(_syncTask, token);
}

Runtime::Task<> DateTimeService_Runtime::RunWorker(Runtime::CancellationToken session) {
    Log(LogLevel::Information, "Synchronization started.");
    _syncStarted.Raise();
    // Copied before the await, since the deviation is overwritten below and the two are compared
    // at the end.
    const std::optional<Runtime::TimeSpan> previous = _deviation;
    // A cancellation ends the worker here: no event, no log, no retry.
    const std::optional<Runtime::DateTime> answer = co_await AskProviders(session);
    bool stateChanged = false;
    if (answer) {
        // Measured against the device clock after the answer has arrived. Device 10:00 and answer
        // 10:05 give +5 minutes, which UtcNow then adds; an answer only 30 seconds ahead stores
        // none.
        const Runtime::TimeSpan deviation = *answer - Runtime::DateTime::UtcNow();
        const std::int64_t magnitude =
            deviation.Ticks() < 0 ? -deviation.Ticks() : deviation.Ticks();
        _deviation =
            magnitude > kAllowedDeviation.Ticks() ? std::optional(deviation) : std::nullopt;
        stateChanged = !_isSynchronized;
        _isSynchronized = true;
        Log(LogLevel::Information,
            fmt::format("Synchronization successfully completed (Deviation = {0}, "
                        "IsSynchronized = {1}).",
                        _deviation ? _deviation->ToString() : std::string(),
                        TrueFalse(_isSynchronized)));
    } else {
        // The deviation is kept on a failure: UtcNow goes on correcting with the last known value,
        // and only the verified state is lost.
        stateChanged = _isSynchronized;
        _isSynchronized = false;
        Log(LogLevel::Warning, "Synchronization failed. No responce from date/time providers.");
        StartRetry(session);
    }
    _syncCompleted.Raise(answer.has_value());
    // The state was stored before the events, so handlers read the new values. This one is raised
    // only when the flag flips, not on each run.
    if (stateChanged) {
        _syncStateChanged.Raise(UtcNow(), _isSynchronized);
    }
    const auto wholeSeconds = [](const Runtime::TimeSpan& span) {
        return span.Ticks() / Runtime::TimeSpan::TicksPerSecond;  // toward zero
    };
    // Compared in whole seconds, so small jitter between answers is not reported: 90.2 s and 90.7
    // s are equal, 90.9 s and 91.1 s are not. The first test also ensures that both values exist
    // before they are dereferenced.
    if (previous.has_value() != _deviation.has_value()
        || (previous && wholeSeconds(*previous) != wholeSeconds(*_deviation))) {
        RaiseDateTimeChanged();
    }
}

Runtime::Task<std::optional<Runtime::DateTime>>
DateTimeService_Runtime::AskProviders(Runtime::CancellationToken token) {
    // The first non-zero answer wins and later providers are not asked; a provider that fails or
    // has no answer only costs a log line.
    for (const std::shared_ptr<IDateTimeProvider>& provider : _providers) {
        const std::string name = provider->ProviderType()->FullName();
        try {
            const Runtime::DateTime time = co_await provider->GetDateTimeAsync(token);
            if (time.Ticks() != 0) {
                co_return time;
            }
            Log(LogLevel::Information, "No date/time received from provider " + name);
        } catch (const Runtime::OperationCanceledException&) {
            // This handler must stand before the general one, which would take a cancellation for
            // a failed provider and ask the next.
            throw;
        } catch (...) {
            Log(LogLevel::Warning, "Failed to receive date/time from provider " + name + "\n"
                                       + Runtime::ExceptionText(std::current_exception()));
        }
    }
    co_return std::nullopt;
}

void DateTimeService_Runtime::StartRetry(Runtime::CancellationToken session) {
    // One loop at a time; a loop whose session has ended is finishing and makes way.
    if (_retryTask && !_retryTask.IsCompleted() && !_retrySession.IsCancellationRequested()) {
        return;
    }
    // A run started by the retry loop cancels that loop's own session in StartOrJoin. If the run
    // fails too, the old loop may not have finished yet, and its cancelled token is what lets the
    // new one replace it.
    _retrySession = session;
    _retryTask = RetryLoop(session);
}

Runtime::Task<> DateTimeService_Runtime::RetryLoop(Runtime::CancellationToken session) {
    try {
        Log(LogLevel::Debug, "Schedule sync retry attempts.");
        std::int64_t delay = kRetryDelayMilliseconds;
        while (true) {
            if (NetworkUtils::IsInternetReachable()) {
                co_await Runtime::Delay(static_cast<int>(delay), session);
                delay = std::min(delay * 2, kMaxDelayMilliseconds);
            } else {
                // Offline there is no timed delay: the loop sleeps until the network is back and
                // then tries at once.
                co_await NetworkUtils::WaitForInternetReachableAsync(session);
                delay = kRetryDelayMilliseconds;
            }
            // The time may have been verified during the wait; another run would be needless.
            if (_isSynchronized) {
                break;
            }
            co_await SynchronizeAsync(session);
            if (_isSynchronized) {
                break;
            }
        }
        Log(LogLevel::Debug, "Unschedule sync retry attempts.");
    } catch (...) {
        // Cancelled with its session, or failed: the loop ends; a failed run starts the next.
    }
}

Runtime::Task<std::optional<Runtime::DateTime>>
DateTimeService_Runtime::GetVerifiedDateTimeAsync(bool forceSync,
                                                  Runtime::CancellationToken token) {
    // Forcing matters only while unsynchronized; a verified time is returned without asking the
    // providers again.
    if (forceSync && !_isSynchronized) {
        if (!_isReady) {
            throw Runtime::InvalidOperationException("Service not ready.");
        }
        return GetVerifiedAfterSync(token);
    }
    return Runtime::Task<std::optional<Runtime::DateTime>>::FromResult(
        _isSynchronized ? std::optional(UtcNow()) : std::nullopt);
}

Runtime::Task<std::optional<Runtime::DateTime>>
DateTimeService_Runtime::GetVerifiedAfterSync(Runtime::CancellationToken token) {
    co_await SynchronizeAsync(token);
    // A run in which no provider answers completes without throwing, so the flag decides between a
    // time and none.
    co_return _isSynchronized ? std::optional(UtcNow()) : std::nullopt;
}

Runtime::DateTime DateTimeService_Runtime::UtcNow() const {
    const Runtime::DateTime device = Runtime::DateTime::UtcNow();
    if (!_deviation) {
        return device;
    }
    // Clamped, so that a far answer never takes the time out of the date range.
    const std::int64_t room =
        _deviation->Ticks() >= 0 ? Runtime::DateTime::MaxTicks - device.Ticks() : -device.Ticks();
    // With the device at tick 100 and a deviation of -250, room is -100 and the result is tick 0.
    const std::int64_t ticks = _deviation->Ticks() >= 0 ? std::min(_deviation->Ticks(), room)
                                                        : std::max(_deviation->Ticks(), room);
    return Runtime::DateTime(device.Ticks() + ticks, Runtime::DateTimeKind::Utc);
}

// A cancelled worker leaves the flag as it was, so it is dropped here. The deviation stays, and a
// resume right after a pause raises no second event.
void DateTimeService_Runtime::Unsynchronize() {
    if (_session) {
        _session->Cancel();
    }
    if (_isSynchronized) {
        _isSynchronized = false;
        _syncStateChanged.Raise(UtcNow(), _isSynchronized);
    }
}

void DateTimeService_Runtime::OnAppPause() {
    Log(LogLevel::Debug, "Handle app pause.");
    Unsynchronize();
}

void DateTimeService_Runtime::OnAppResume() {
    Log(LogLevel::Debug, "Handle app resume.");
    Unsynchronize();
    // The empty token means that no caller can end this wait; the run itself still follows the
    // host's token through its session.
    Halden::Threading::TaskExtensions::Forget(StartOrJoin({}));
}

}  // namespace Loomwork
