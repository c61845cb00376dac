/*
 * Runs the date-time service inside an app host, with scripted sources and a manual clock, and
 * checks what callers and subscribers see. Start builds the host, wires the service's events into
 * a list of text lines and runs the main thread until the start-up is done or waits on the clock.
 * After that time moves only when a test moves it, through Advance or the clock itself, so waits
 * are exact and no test sleeps. Tests then change the source's answer, the network or the pause
 * state and compare the event lines, the log and the held deviation.
 */
#include "liveops/timing/date_time_service.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/logger_test_support.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/timing/date_time_service_dev.h"
#include "liveops/timing/date_time_service_runtime.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

// A source whose answer the test sets: the device time moved by `offset`, the zero date-time,
// or a failure (no offset); after `delayMilliseconds` of the manual clock.
class ScriptedProvider final : public IDateTimeProvider {
public:
    explicit ScriptedProvider(std::optional<TimeSpan> offset) : offset(offset) {}

    Runtime::Task<DateTime> GetDateTimeAsync(Runtime::CancellationToken token) override {
        // Counted before the delay, so a request that is still waiting, or that fails later, is
        // included.
        ++calls;
        if (delayMilliseconds > 0) {
            co_await Runtime::Delay(delayMilliseconds, token);
        }
        // The zero answer wins over the offset, and a missing offset wins over the absolute time,
        // so a test that sets `absolute` must give an offset as well.
        if (zero) {
            co_return DateTime();
        }
        if (!offset) {
            throw Runtime::Exception("down");
        }
        co_return absolute ? *absolute : DateTime::UtcNow() + *offset;
    }

    Runtime::TypeKey ProviderType() const override { return Runtime::TypeOf<ScriptedProvider>(); }

    std::optional<TimeSpan> offset;
    std::optional<DateTime> absolute;
    bool zero = false;
    int delayMilliseconds = 0;
    int calls = 0;
};

RUNTIME_TYPE_NAME(ScriptedProvider, "Tests.ScriptedProvider")

class DateTimeServiceTest : public ::testing::Test {
protected:
    DateTimeServiceTest() : _logger(std::make_shared<Loggers::Testing::RecordingLogger>()) {
        // Manual time comes first, before a host exists, so that everything the service schedules
        // runs on the clock the tests move.
        Runtime::Clock::UseManualTime();
    }

    ~DateTimeServiceTest() override {
        // No host is left when a test ended with NextRun and built its own. Otherwise the network
        // is put back first, as a test may have switched it off, and the pending work runs last so
        // that what the host's end has released can finish while the fixture still exists.
        if (_host) {
            Engine::InternetReachability::Set(
                Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            _host.reset();
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Runs a host with the service over the providers; records every event as a line.
    IDateTimeService& Start(std::vector<std::shared_ptr<IDateTimeProvider>> providers,
                            TimeSpan timeout = TimeSpan::FromMilliseconds(200),
                            bool enabled = true) {
        // A test may call Start several times, and each start is judged by its own events alone.
        events.clear();
        auto builder = Halden::AppHost::CreateDefault();
        DateTimeServiceModuleExtensions::AddDateTimeService(
            *builder, [this, providers, timeout, enabled](DateTimeServiceConfig& config) {
                config.Enabled = enabled;
                config.Providers = providers;
                config.SyncOnStartTimeout = timeout;
                config.Loggers.push_back(_logger);
                // The handlers write into this fixture, so the host must not outlive it.
                config.SyncCompleted.push_back([this](bool received) {
                    events.push_back(received ? "completed true" : "completed false");
                });
                config.SyncStateChanged.push_back([this](DateTime, bool verified) {
                    events.push_back(verified ? "state true" : "state false");
                });
                config.DateTimeChanged.push_back(
                    [this](DateTime, bool) { events.push_back("changed"); });
            });
        _host = builder->Build();
        _run = _host->RunAsync({});
        // Runs the start-up without moving the clock: with a source that answers at once the start
        // is complete here, with a delayed one it is still waiting.
        Runtime::MainThreadContext::RunPending();
        _service = Halden::Ioc::GetService<IDateTimeService>(_host->ServiceContainer());
        // The reference lives as long as `_service` holds the object, so it must not be used after
        // NextRun.
        return *_service;
    }

    // The next run of the process, in the same folders and on the same clock.
    void NextRun() {
        // The service and the host go before the process state is reset, so nothing of the old run
        // is still held by the fixture's pointers at the reset.
        _service.reset();
        _host.reset();
        Runtime::ResetProcessState();
    }

    // Moves the manual clock on in 10 ms steps, running the main thread's work after each.
    static void Advance(int milliseconds) {
        // Small steps let work that wakes up set its next timer close to the time it was due,
        // where one big jump would start that timer late. An amount that is no multiple of 10 is
        // rounded up: 25 moves the clock by 30 ms.
        for (int waited = 0; waited < milliseconds; waited += 10) {
            Runtime::Clock::Advance(10'000'000);
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Starts a synchronization and lets it end.
    void Sync() {
        // Fits sources that answer within 20 ms. It checks that the task ended, not that a time
        // was received, so failing sources can use it too.
        Runtime::Task<> sync = _service->SynchronizeAsync();
        Advance(20);
        EXPECT_TRUE(sync.IsCompleted());
    }

    std::optional<TimeSpan> Deviation() const {
        // Works for the running service and its variants; with the stub the reference cast throws
        // std::bad_cast.
        return dynamic_cast<DateTimeService_Runtime&>(*_service).Deviation();
    }

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger;
    std::shared_ptr<Halden::IAppHost> _host;
    Runtime::Task<> _run;
    std::shared_ptr<IDateTimeService> _service;
    std::vector<std::string> events;
};

TEST_F(DateTimeServiceTest, ADeviationIsKeptBeyondAMinuteAndReportedByWholeSeconds) {
    auto source = std::make_shared<ScriptedProvider>(TimeSpan::FromSeconds(30));
    IDateTimeService& service = Start({source});
    ASSERT_TRUE(_run.IsCompletedSuccessfully());
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_TRUE(service.IsReady());
    EXPECT_TRUE(service.IsSynchronized());
    EXPECT_EQ(Deviation(), std::nullopt);
    EXPECT_EQ(service.UtcNow(), DateTime::UtcNow());
    Sync();
    // The second run adds only its completion: the state was true already, and a state event marks
    // a change.
    EXPECT_EQ(events, (std::vector<std::string>{"completed true", "state true", "completed true"}));

    events.clear();

    // The rows build on each other. From no deviation, 90 s is a change; 90.6 s has the same whole
    // seconds, so nothing is reported; 91.2 s moves from 90 to 91; and -30 s lies within the
    // minute, so the deviation is dropped, which is a change again.
    const struct {
        double seconds;
        std::vector<std::string> events;
    } runs[] = {
        {90, {"completed true", "changed"}},
        {90.6, {"completed true"}},
        {91.2, {"completed true", "changed"}},
        {-30, {"completed true", "changed"}},
    };

    for (const auto& run : runs) {
        source->offset = TimeSpan::FromSeconds(run.seconds);
        Sync();
        EXPECT_EQ(events, run.events) << run.seconds;
        events.clear();
    }
    source->offset = TimeSpan::FromSeconds(90);
    Sync();
    EXPECT_EQ(Deviation(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(service.UtcNow(), DateTime::UtcNow() + TimeSpan::FromSeconds(90));
    EXPECT_EQ(_logger->lines.back(),
              "Information: Synchronization successfully completed (Deviation = 00:01:30, "
              "IsSynchronized = True).");
    ASSERT_NE(DateTimeService::Now(), std::nullopt);
    EXPECT_EQ(*DateTimeService::Now(), service.UtcNow());
}

TEST_F(DateTimeServiceTest, SourcesAreAskedInOrderAndAllFailingKeepsTheDeviationAndRetries) {
    auto empty = std::make_shared<ScriptedProvider>(TimeSpan::Zero());
    // A zero date-time counts as no answer, not as a time, so the second source is asked and its
    // five minutes are held.
    empty->zero = true;
    auto second = std::make_shared<ScriptedProvider>(TimeSpan::FromMinutes(5));
    IDateTimeService& service = Start({empty, second});
    EXPECT_TRUE(service.IsSynchronized());
    EXPECT_EQ(Deviation(), TimeSpan::FromMinutes(5));
    EXPECT_EQ(_logger->lines[1],
              "Information: No date/time received from provider Tests.ScriptedProvider");

    // Both sources now throw, as neither has an offset and the first no longer returns zero.
    empty->zero = false;
    empty->offset.reset();
    second->offset.reset();
    events.clear();
    Sync();
    EXPECT_EQ(events, (std::vector<std::string>{"completed false", "state false"}));
    EXPECT_FALSE(service.IsSynchronized());
    // Losing the synchronization does not move the reported time back to the device's.
    EXPECT_EQ(service.UtcNow(), DateTime::UtcNow() + TimeSpan::FromMinutes(5));
    EXPECT_NE(
        std::find(_logger->lines.begin(), _logger->lines.end(),
                  "Warning: Failed to receive date/time from provider Tests.ScriptedProvider\n"
                  "System.Exception: down"),
        _logger->lines.end());
    EXPECT_EQ(_logger->lines.back(), "Debug: Schedule sync retry attempts.");

    // The retry comes after 5 s, and keeps coming about every 5 s while the sources fail.
    const int asked = second->calls;
    // Sync has already moved the clock by 20 ms, so this ends at 4,980 ms, just short of the
    // retry, and the next 40 ms pass it.
    Advance(4'960);
    EXPECT_EQ(second->calls, asked);
    Advance(40);
    EXPECT_EQ(second->calls, asked + 1);
    Advance(5'020);
    EXPECT_EQ(second->calls, asked + 2);

    // Without a network the loop waits for it, then asks at once.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    Advance(5'020);
    // Read after the wait, because a retry already under way when the network went may still have
    // asked once.
    const int offline = second->calls;
    Advance(20'000);
    EXPECT_EQ(second->calls, offline);
    second->offset = TimeSpan::Zero();
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(5'020);
    EXPECT_TRUE(service.IsSynchronized());
    // The new answer equals the device time, so the old five minutes are dropped rather than kept.
    EXPECT_EQ(Deviation(), std::nullopt);
}

TEST_F(DateTimeServiceTest, StartWaitsForASlowSourceOnlyAsLongAsTheTimeout) {
    auto slow = std::make_shared<ScriptedProvider>(TimeSpan::Zero());
    slow->delayMilliseconds = 2'000;
    IDateTimeService& service = Start({slow});
    EXPECT_FALSE(_run.IsCompleted());
    // The timeout is 200 ms: at 190 ms the start still waits, at 210 ms it has given up.
    Advance(190);
    EXPECT_FALSE(_run.IsCompleted());
    Advance(20);
    ASSERT_TRUE(_run.IsCompletedSuccessfully());
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsSynchronized());
    // Giving up the wait does not end the run itself, so nothing has been reported as completed or
    // failed yet.
    EXPECT_TRUE(events.empty());

    // Two callers during the run share its worker.
    Runtime::Task<> first = service.SynchronizeAsync();
    Runtime::Task<> second = service.SynchronizeAsync();
    // The run began at the start and 210 ms have passed, so this reaches 2,010 ms, beyond the
    // source's 2,000. A single call to the source shows that both callers joined that run instead
    // of beginning another.
    Advance(1'800);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(slow->calls, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"completed true", "state true"}));
}

TEST_F(DateTimeServiceTest, ATimeoutOfZeroDoesNotWait) {
    auto slow = std::make_shared<ScriptedProvider>(TimeSpan::Zero());
    slow->delayMilliseconds = 2'000;
    IDateTimeService& service = Start({slow}, TimeSpan::Zero());
    // Complete although the clock has not moved; the run goes on behind it and ends when the
    // source answers at 2,000 ms.
    EXPECT_TRUE(_run.IsCompletedSuccessfully());
    EXPECT_TRUE(service.IsReady());
    Advance(2'000);
    EXPECT_TRUE(service.IsSynchronized());
}

TEST_F(DateTimeServiceTest, PauseUnsynchronizesAtOnceAndResumeSynchronizesAgain) {
    auto source = std::make_shared<ScriptedProvider>(TimeSpan::Zero());
    IDateTimeService& service = Start({source});
    events.clear();
    Engine::ApplicationMessages::SendPause(true);
    // The event is there before any clock step, and the pause brings no completion event with it.
    EXPECT_EQ(events, (std::vector<std::string>{"state false"}));
    EXPECT_FALSE(service.IsSynchronized());
    Engine::ApplicationMessages::SendPause(false);
    Advance(20);
    EXPECT_EQ(events, (std::vector<std::string>{"state false", "completed true", "state true"}));
    // One request from the start and one from the resume.
    EXPECT_EQ(source->calls, 2);
}

TEST_F(DateTimeServiceTest, TheVerifiedTimeNeedsASynchronization) {
    auto source = std::make_shared<ScriptedProvider>(TimeSpan::FromMinutes(2));
    IDateTimeService& service = Start({source});
    Engine::ApplicationMessages::SendPause(true);
    // Without force the answer is empty at once while unsynchronized, and the source is not asked.
    Runtime::Task<std::optional<DateTime>> unforced = service.GetVerifiedDateTimeAsync();
    ASSERT_TRUE(unforced.IsCompletedSuccessfully());
    EXPECT_EQ(unforced.Result(), std::nullopt);
    EXPECT_EQ(source->calls, 1);

    Runtime::Task<std::optional<DateTime>> forced = service.GetVerifiedDateTimeAsync(true);
    Advance(20);
    ASSERT_TRUE(forced.IsCompletedSuccessfully());
    ASSERT_TRUE(forced.Result().has_value());
    // Not an equality, because the clock may have moved on between the answer and this comparison.
    EXPECT_LE(*forced.Result(), service.UtcNow());
    EXPECT_EQ(Deviation(), TimeSpan::FromMinutes(2));
    EXPECT_EQ(source->calls, 2);

    // Configured but never started. The error leaves the call itself and not the returned task,
    // which is why nothing is awaited here.
    DateTimeService_Runtime notStarted;
    DateTimeServiceConfig config;
    config.Providers.push_back(source);
    notStarted.Configure(config);
    try {
        (void)notStarted.SynchronizeAsync();
        ADD_FAILURE() << "a service not started synchronized";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Service not ready.");
    }
    EXPECT_THROW((void)notStarted.GetVerifiedDateTimeAsync(true),
                 Runtime::InvalidOperationException);
}

TEST_F(DateTimeServiceTest, UtcNowStaysWithinTheDateRange) {
    auto source = std::make_shared<ScriptedProvider>(TimeSpan::Zero());
    // The deviation is the gap from the device time to the last representable moment, so an hour
    // more on the device would carry the sum past the end.
    source->absolute = DateTime::MaxValue();
    IDateTimeService& service = Start({source});
    Runtime::Clock::Advance(3'600'000'000'000);  // the device clock moves on an hour
    EXPECT_EQ(service.UtcNow().Ticks(), DateTime::MaxTicks);

    // One tick instead of zero, since zero would count as no answer. The deviation is then almost
    // the whole device time, negative, and an earlier device clock pushes the sum below the range.
    source->absolute = DateTime(1);
    Sync();
    Runtime::Clock::SetManualWallTime(0);  // the device clock goes back to 1970
    EXPECT_EQ(service.UtcNow().Ticks(), 0);
}

TEST_F(DateTimeServiceTest, TheModuleChoosesTheStubTheDevelopmentVariantOrFails) {
    auto source = std::make_shared<ScriptedProvider>(TimeSpan::FromMinutes(5));
    IDateTimeService& stub = Start({source}, TimeSpan::FromMilliseconds(200), false);
    EXPECT_FALSE(stub.IsEnabled());
    EXPECT_TRUE(stub.IsReady());
    Runtime::Task<std::optional<DateTime>> verified = stub.GetVerifiedDateTimeAsync(true);
    EXPECT_TRUE(verified.IsCompletedSuccessfully());
    EXPECT_EQ(verified.Result(), std::nullopt);
    EXPECT_TRUE(stub.SynchronizeAsync().IsCompletedSuccessfully());
    EXPECT_EQ(stub.UtcNow(), DateTime::UtcNow());
    // The source was configured, yet the disabled service never asks it.
    EXPECT_EQ(source->calls, 0);
    EXPECT_TRUE(events.empty());

    NextRun();
    EXPECT_EQ(dynamic_cast<DateTimeService_Dev*>(&Start({source})), nullptr);
    NextRun();
    // Set before Start, as the variant is chosen while the host is being set up.
    LoomGameSettings<>::Instance()->SetBuildConfiguration(BuildConfiguration::Development);
    EXPECT_NE(dynamic_cast<DateTimeService_Dev*>(&Start({source})), nullptr);

    // A fallback alone has the default configuration, which has no providers.
    NextRun();
    auto builder = Halden::AppHost::CreateDefault();
    DateTimeServiceModuleExtensions::AddDateTimeServiceFallback(*builder);
    auto host = builder->Build();
    Runtime::Task<> run = host->RunAsync({});
    Runtime::MainThreadContext::RunPending();
    // Building succeeds; the configuration error appears in the task of the run.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_NE(Runtime::ExceptionText(run.Exception()).find("Providers required."),
              std::string::npos);
}

}  // namespace
}  // namespace Loomwork
