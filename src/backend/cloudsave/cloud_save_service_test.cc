/*
 * Tests CloudSaveService from outside, through the upload and sync functions it is configured
 * with, the events it raises, its log lines and the preferences it stores. The fixture appends
 * calls and events to one list, so a comparison with that list checks their order as well as their
 * presence. Time is the manual clock of the base fixture: periodic uploads and retries move only
 * when a test advances it and pumps the main thread. A test chooses the sync outcome before the
 * sync starts, either as a ready result or as a task it completes later.
 */
#include "backend/cloudsave/cloud_save_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cloudsave/cloud_save_test_support.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/player_prefs.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Loomwork::Nakama::CloudSave {
namespace {

using Net::Testing::Await;
using Net::Testing::PumpUntil;
using Testing::FailureText;

// A migration that records its runs and fails when told to.
class RecordingMigration final : public IStorageMigration {
public:
    // Stands in for a real migration; the id is the key under which the service records the
    // migration's state in the preferences.
    explicit RecordingMigration(std::string id, bool fails = false)
        : _id(std::move(id))
        , _fails(fails) {}

    const std::string& Id() const override { return _id; }

    Runtime::Task<> DoMigrationAsync(std::shared_ptr<QuillbayServicesClient>, LoggerPtr,
                                     Runtime::CancellationToken) override {
        // Counts the run before deciding its outcome, so failed runs are included.
        ++runs;
        if (_fails) {
            // The failure travels in the returned task instead of being thrown by the call, as it
            // would from an asynchronous migration.
            return Runtime::Task<>::FromException(
                std::make_exception_ptr(Runtime::InvalidDataException("legacy save unreadable")));
        }
        return Runtime::Task<>::CompletedTask();
    }

    int runs = 0;

private:
    std::string _id;
    bool _fails;
};

// The service over the signed-in client with recording upload and sync functions: the sync
// returns the next of `results` (or waits for `pendingSync` when it is set).
class CloudSaveServiceTest : public Testing::SignedInTest {
protected:
    // Both functions capture this fixture, so a service that was given the configuration must not
    // call them after the fixture is gone. AutouploadPeriod and the autoupload and autosync
    // switches keep their defaults unless a test sets them.
    CloudSaveServiceConfig Config() {
        CloudSaveServiceConfig config;
        config.Loggers = {log};
        config.UploadGameSaveFunc = [this](std::shared_ptr<ICloudSaveClient>,
                                           Runtime::CancellationToken) {
            events.push_back("upload");
            return Runtime::Task<>::CompletedTask();
        };
        config.SyncGameSaveFunc = [this](std::shared_ptr<ICloudSaveClient>,
                                         Runtime::CancellationToken) {
            // Recorded before the pending check, so a sync that is still waiting already counts as
            // started.
            events.push_back("sync");
            if (pendingSync) {
                return pendingSync->Task();
            }
            return Runtime::Task<SyncGameSaveResult>::FromResult(result);
        };
        return config;
    }

    void Run(CloudSaveServiceConfig config) {
        // The subscriptions follow the service's Run, so events raised while Run is executing do
        // not reach the list. Calls of the upload and sync functions are recorded even then.
        service->Run(services, std::move(config));
        _sync = service->SyncGameSaveCompleted().Subscribe([this](SyncGameSaveResult done) {
            events.push_back("completed " + Runtime::EnumName(done));
        });
        _before = service->BeforeUploadAfterSync().Subscribe([this](SyncGameSaveResult done) {
            events.push_back("before upload " + Runtime::EnumName(done));
        });
        _migrated = service->StorageMigrationCompleted().Subscribe(
            [this](bool success, const std::string& id, std::exception_ptr) {
                events.push_back(std::string(success ? "migrated " : "migration failed ") + id);
            });
    }

    // The result stays set after the call, so later syncs, including automatic ones, return it too
    // until it is replaced.
    SyncGameSaveResult Sync(SyncGameSaveResult next) {
        result = next;
        return Await(service->SyncGameSaveAsync());
    }

    // Moves the manual clock in steps of one second, pumping after each.
    void AdvanceSeconds(int seconds) {
        // One large jump would not do: a wait started by a continuation counts from the time at
        // which that continuation is pumped. Small steps let a chain of waits, such as 1, 2 and 4
        // seconds, elapse one after another.
        for (int second = 0; second < seconds; ++second) {
            Runtime::Clock::Advance(1'000'000'000);
            Runtime::MainThreadContext::RunPending();
        }
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::ranges::count(events, event));
    }

    // Stops the service while the members its functions use still exist; the base destructor
    // closes the connection only afterwards.
    ~CloudSaveServiceTest() override { service->Stop(); }

    std::shared_ptr<CloudSaveService> service = std::make_shared<CloudSaveService>();
    SyncGameSaveResult result = SyncGameSaveResult::NoData;
    // When set, syncs stay open until the test completes this source, which makes the time during
    // an operation observable.
    std::optional<Runtime::TaskCompletionSource<SyncGameSaveResult>> pendingSync;
    std::vector<std::string> events;

private:
    // Declared after the event list and the service, so the subscriptions are destroyed first and
    // no handler can write to a destroyed list.
    Runtime::ScopedSubscription _sync;
    Runtime::ScopedSubscription _before;
    Runtime::ScopedSubscription _migrated;
};

// Follows the upload permission through its states: not running, running without a sync, after a
// refused sync, after an accepted one, and disabled.
TEST_F(CloudSaveServiceTest, UploadsWaitForASyncThatAllowsThem) {
    try {
        service->SetEnabled(false);
        // Reached only when SetEnabled returns normally; without it, a missing exception would go
        // unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Service is not ready.");
    }
    EXPECT_TRUE(service->Enabled());
    CloudSaveServiceConfig config = Config();
    // Keeps the syncs below from uploading by themselves, so the explicit calls alone show whether
    // uploads are allowed.
    config.AutouploadAfterSync = false;
    Run(std::move(config));
    EXPECT_EQ(FailureText(service->UploadGameSaveAsync()), "First sync required.");
    // InvalidData completes the sync but does not open uploads, so the message is the same as
    // before any sync.
    Sync(SyncGameSaveResult::InvalidData);
    EXPECT_EQ(FailureText(service->UploadGameSaveAsync()), "First sync required.");
    // A failed sync after the first one keeps uploads as the first sync left them: allowed.
    Sync(SyncGameSaveResult::KeepLocalSave);
    // Failed is the last result here, yet the upload must succeed because KeepLocalSave came
    // before it.
    Sync(SyncGameSaveResult::Failed);
    EXPECT_TRUE(Await(service->TryUploadGameSaveAsync()));
    service->SetEnabled(false);
    EXPECT_EQ(FailureText(service->UploadGameSaveAsync()), "Service is disabled.");
}

TEST_F(CloudSaveServiceTest, NoDataUploadsTheLocalSaveRightAfterTheSync) {
    Run(Config());
    // Drops whatever starting the service recorded, so the list below holds this sync alone.
    events.clear();
    EXPECT_EQ(Sync(SyncGameSaveResult::NoData), SyncGameSaveResult::NoData);
    // The completion event comes after the upload, so a subscriber to it sees the follow-up upload
    // already done.
    EXPECT_EQ(events, (std::vector<std::string>{"sync", "before upload NoData", "upload",
                                                "completed NoData"}));
    EXPECT_NE(std::ranges::find(log->lines, "Information: Game save successfully uploaded after "
                                            "sync."),
              log->lines.end());
    EXPECT_NE(std::ranges::find(log->lines, "Information: Game save sync completed with result "
                                            "'NoData'."),
              log->lines.end());
}

TEST_F(CloudSaveServiceTest, OneOperationAtATime) {
    Run(Config());
    // Leaves the first sync open, so the calls below meet a busy service.
    pendingSync.emplace();
    const Runtime::Task<SyncGameSaveResult> first = service->SyncGameSaveAsync();
    EXPECT_EQ(FailureText(service->SyncGameSaveAsync()), "Service is busy with another operation.");
    // The Try variant reports the same refusal as a Failed result instead of a failed task.
    EXPECT_EQ(Await(service->TrySyncGameSaveAsync()), SyncGameSaveResult::Failed);
    // Awaited while the first sync is still open, so the deletion must finish without waiting for
    // that sync.
    Await(service->DeleteAllCloudSavesAsync());
    pendingSync->SetResult(SyncGameSaveResult::KeepLocalSave);
    EXPECT_EQ(Await(first), SyncGameSaveResult::KeepLocalSave);
}

TEST_F(CloudSaveServiceTest, AFailedMigrationSwitchesTheServiceOffAndRunsAgainNextTime) {
    // Seeds one migration recorded with 1 and one with 0: the first must be skipped and the second
    // run. The third has no entry and must run as well.
    Engine::PlayerPrefs::SetString(CloudSaveService::DataKey,
                                   R"({"StorageMigrationStates":{"done":1,"again":0}})");
    auto done = std::make_shared<RecordingMigration>("done");
    auto again = std::make_shared<RecordingMigration>("again");
    auto failing = std::make_shared<RecordingMigration>("failing", true);
    CloudSaveServiceConfig config = Config();
    config.StorageMigrations = {done, again, failing};
    Run(std::move(config));
    events.clear();
    EXPECT_EQ(FailureText(service->SyncGameSaveAsync()), "legacy save unreadable");
    // No "sync" entry appears, because the failed migration ends the operation before the sync
    // function is called.
    EXPECT_EQ(events, (std::vector<std::string>{"migrated again", "migration failed failing"}));
    EXPECT_FALSE(service->Enabled());
    EXPECT_EQ(done->runs, 0);
    // The comparison is exact, including key order. The failing migration leaves no entry, while
    // "again" is saved as 1 although a later migration failed.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudSaveService::DataKey),
              R"({"StorageMigrationStates":{"again":1,"done":1}})");
    // Not recorded as done: it runs again before the next sync, the finished ones do not.
    service->SetEnabled(true);
    EXPECT_EQ(FailureText(service->SyncGameSaveAsync()), "legacy save unreadable");
    EXPECT_EQ(failing->runs, 2);
    EXPECT_EQ(again->runs, 1);
}

// Checks both sides of the limit: one minute brings the warning, exactly three minutes does not.
TEST_F(CloudSaveServiceTest, TheAutouploadPeriodIsAtLeastThreeMinutes) {
    CloudSaveServiceConfig config = Config();
    config.AutouploadPeriod = Runtime::TimeSpan::FromMinutes(1);
    Run(std::move(config));
    EXPECT_EQ(log->lines.front(),
              "Warning: Autoupload period is too short. Using 3 minutes instead.");
    auto other = std::make_shared<CloudSaveService>();
    // Both services write to the same log, so the first one's warning is removed before the second
    // starts.
    log->lines.clear();
    CloudSaveServiceConfig exact = Config();
    exact.AutouploadPeriod = Runtime::TimeSpan::FromMinutes(3);
    other->Run(services, std::move(exact));
    EXPECT_EQ(std::ranges::count(
                  log->lines, "Warning: Autoupload period is too short. Using 3 minutes instead."),
              0);
    // The fixture's destructor stops only its own service.
    other->Stop();
}

TEST_F(CloudSaveServiceTest, TheAutouploadFollowsTheLastSyncAndStopsWhileSignedOut) {
    CloudSaveServiceConfig config = Config();
    config.AutouploadEnabled = true;
    config.AutouploadAfterSync = false;
    Run(std::move(config));
    Sync(SyncGameSaveResult::KeepLocalSave);
    // At minute 7 the upload due ten minutes after the first sync is still ahead.
    AdvanceSeconds(7 * 60);
    EXPECT_EQ(Count("upload"), 0);
    Sync(SyncGameSaveResult::KeepLocalSave);
    // Moves to 10:05, past minute 10, when the first sync alone would have caused an upload. The
    // next step reaches 17:05, just past the moved one.
    AdvanceSeconds(3 * 60 + 5);
    EXPECT_EQ(Count("upload"), 0) << "the sync at minute 7 moved the upload to minute 17";
    AdvanceSeconds(7 * 60);
    EXPECT_EQ(Count("upload"), 1);
    Await(services->LogoutAsync());
    // The service may notice the logout later than the logout task ends, so the test pumps until
    // it does.
    EXPECT_TRUE(PumpUntil([&] { return !service->Connected(); }));
    // Longer than a full period, so an upload that ignored the lost connection would show up.
    AdvanceSeconds(11 * 60);
    EXPECT_EQ(Count("upload"), 1);
    Await(services->LoginAsync());
    EXPECT_TRUE(PumpUntil([&] { return service->Connected(); }));
    AdvanceSeconds(10 * 60 + 2);
    EXPECT_EQ(Count("upload"), 2) << "uploads stay allowed over a reconnection";
}

TEST_F(CloudSaveServiceTest, TheAutosyncRetriesWithGrowingWaits) {
    CloudSaveServiceConfig config = Config();
    config.AutosyncEnabled = true;
    // Set before the service starts, since autosync makes its first attempt while starting.
    result = SyncGameSaveResult::Failed;
    Run(std::move(config));
    // The first attempt runs before the service is ready.
    EXPECT_NE(std::ranges::find_if(log->lines,
                                   [](const std::string& line) {
                                       return line.starts_with("Warning: Autosync failed.\n")
                                              && line.find("Service is not ready.")
                                                     != std::string::npos;
                                   }),
              log->lines.end());
    // The waits add up to 15 seconds and the extra second steps past the last of them. Attempts
    // fall at about 0, 1, 3, 7 and 15 seconds, and the fifth failure announces the 16-second wait.
    AdvanceSeconds(1 + 2 + 4 + 8 + 1);
    std::vector<std::string> retries;
    for (const std::string& line : log->lines) {
        if (line.starts_with("Information: Retry autoasync in ")) {
            // The prefix is 32 characters long, so only the wait, such as "4 s.", is kept.
            retries.push_back(line.substr(32));
        }
    }
    EXPECT_EQ(retries, (std::vector<std::string>{"1 s.", "2 s.", "4 s.", "8 s.", "16 s."}));
    result = SyncGameSaveResult::NoData;
    // From second 16 to 32, past the attempt due at about second 31, which now succeeds.
    AdvanceSeconds(16);
    const int syncs = Count("sync");
    AdvanceSeconds(60);
    EXPECT_EQ(Count("sync"), syncs) << "a successful sync ends the cycle";
}

// The game quits with the service's cycles waiting: the end of the process cancels the global
// token, and the cycles unwind rather than keep the service alive in frames never resumed.
class CloudSaveServiceCycleEndTest : public CloudSaveServiceTest,
                                     public ::testing::WithParamInterface<bool> {};

// The parameter picks which cycle runs: true for autosync, false for autoupload. Only one is on,
// so the reference count speaks for that cycle alone.
TEST_P(CloudSaveServiceCycleEndTest, TheEndOfTheProcessUnwindsAWaitingCycle) {
    const bool autosync = GetParam();
    CloudSaveServiceConfig config = Config();
    config.AutouploadEnabled = !autosync;
    config.AutouploadAfterSync = false;
    config.AutosyncEnabled = autosync;
    result = SyncGameSaveResult::Failed;
    Run(std::move(config));
    if (!autosync) {
        // Autoupload needs a sync that allows uploads before it has anything to wait for; autosync
        // keeps itself waiting through its failed attempts.
        Sync(SyncGameSaveResult::KeepLocalSave);
    }
    // For autosync this lies between the attempts at about 1 and 3 seconds, so the cycle is inside
    // a wait.
    AdvanceSeconds(2);
    ASSERT_GT(service.use_count(), 1) << "a waiting cycle holds its service";
    Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    // Nothing is pumped after the cancellation, so the cycle must unwind and release its reference
    // within CancelGlobal itself.
    EXPECT_EQ(service.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cycles, CloudSaveServiceCycleEndTest, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? "AutosyncRetrying" : "AutouploadWaiting";
                         });

}  // namespace
}  // namespace Loomwork::Nakama::CloudSave
