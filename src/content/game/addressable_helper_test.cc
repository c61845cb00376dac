/*
 * Drives the static functions of AddressableHelper against a content host whose frames the tests
 * step by hand, so each download advances only when StepFrame or StepFrames runs. A
 * RecordingSplash registered as the current splash logs show and hide calls, and its fields decide
 * how a show ends. The splash tests compare that log with the download's outcome, while the
 * analytics tests compare the events tracked by the QuillKit test support with the sizes and tags
 * passed in. Tests that need the content service call StartHost first; the built-in screen test
 * leaves it out on purpose.
 */
#include "content/game/addressable_helper.h"

#include <exception>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "content/game/qk_operations_factory.h"
#include "content/game/transition_splash.h"
#include "content/service/addressable_service.h"
#include "content/service/content_service_test_support.h"
#include "content/service/operation_types.h"
#include "host/framework/engine_console_logger.h"
#include "platform/engine/internet_reachability.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_logger.h"
#include "publisher/quill_kit_test_support.h"

namespace {

// The value of a task that is complete at once.
template <class T>
T Now(Runtime::Task<T> task) {
    // No frame is stepped here, so this suits only answers that are ready when the call returns,
    // as for a built-in screen.
    return task.Result();
}

using Loomwork::Addressable::AddressableService;
using Loomwork::Addressable::AddressableServiceConfig;
using Strings = std::vector<std::string>;

// A show marks the splash visible and logs itself before its outcome is chosen, so a show that is
// cancelled or fails still leaves visible true. Only a hide, or a test writing the field, sets it
// back, which is how the tests detect a missing hide.
class RecordingSplash final : public ITransitionSplash {
public:
    bool TransitionSplashVisible() const override { return visible; }

    Runtime::Task<> ShowTransitionSplashAsync(TransitionSplashStyle,
                                              Runtime::CancellationToken) override {
        visible = true;
        calls.push_back("show");
        // The callback runs after the show is logged but before it ends, which lets a test cancel
        // the download's token in the middle of a show.
        if (onShow) {
            onShow();
        }
        // Cancellation is tested first, so it wins if showError is set as well.
        if (showCanceled) {
            return Runtime::Task<>::FromCanceled();
        }
        return showError ? Runtime::Task<>::FromException(showError)
                         : Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<> HideTransitionSplashAsync(Runtime::CancellationToken) override {
        visible = false;
        calls.push_back("hide");
        return Runtime::Task<>::CompletedTask();
    }

    bool visible = false;
    Strings calls;
    // Run as the show starts; how the show ends when not done (it has faded in part way).
    std::function<void()> onShow;
    bool showCanceled = false;
    std::exception_ptr showError;
};

// A policy that fails every operation it is asked to run.
class FailingPolicy final : public Loomwork::Addressable::IOperationPolicy {
public:
    // The failure comes back inside the task rather than as a throw, and the operation it was
    // given is never run.
    Runtime::Task<> RunOperationAsync(std::shared_ptr<Loomwork::Addressable::IOperation>,
                                      Runtime::CancellationToken) override {
        return Runtime::Task<>::FromException(Loomwork::Addressable::Testing::Error("no room"));
    }
};

class AddressableHelperTest : public ::testing::Test,
                              protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // Member initializers run before this body, so _splash already points to an object here.
    // GoogleTest builds a new fixture for each test, so each one starts with an empty log and a
    // hidden splash.
    AddressableHelperTest() { ITransitionSplash::SetCurrent(_splash); }

    template <class T>
    static T Finish(Runtime::Task<T>& task) {
        // Twelve frames are the whole budget: a task still running after them fails the next
        // check. That check is an EXPECT because the ASSERT macros cannot be used in a function
        // that returns a value.
        StepFrames(12);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<RecordingSplash> _splash = std::make_shared<RecordingSplash>();
};

TEST_F(AddressableHelperTest, BuiltInScreensCountAsDownloadedWithoutAService) {
    // The list holds only this one screen and no host is started, so the answers below can come
    // from the list alone.
    WriteBuiltInScenes(R"(["DownloadingScreen"])");
    EXPECT_TRUE(AddressableHelper::IsDownloaded("DownloadingScreen"));
    EXPECT_TRUE(AddressableHelper::IsReachable("DownloadingScreen"));
    EXPECT_TRUE(Now(AddressableHelper::IsDownloadedAsync("DownloadingScreen")));
    // Level2 is not in the list, so its answer needs the service. With none running, the call
    // itself throws.
    EXPECT_THROW(AddressableHelper::IsDownloaded("Level2"), Runtime::InvalidOperationException);
}

TEST_F(AddressableHelperTest, TheSplashCoversOnlyADownloadThisCallStarted) {
    StartHost();
    // Level2 is not stored yet, so this call starts a real download and the splash must be shown
    // once and hidden once.
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync("Level2", "", true);
    EXPECT_TRUE(Finish(download));
    EXPECT_EQ(_splash->calls, (Strings{"show", "hide"}));

    // The log is emptied once here and checked further down, so that one check covers both the
    // repeated download and the offline attempt.
    _splash->calls.clear();
    Runtime::Task<bool> again = AddressableHelper::TryDownloadAsync("Level2", "", true);
    EXPECT_TRUE(Finish(again));  // already there

    // Chest has not been downloaded, so without a network the answer is false, and the splash must
    // not appear for a download that cannot start.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    Runtime::Task<bool> offline = AddressableHelper::TryDownloadAsync("Chest", "", true);
    EXPECT_FALSE(Finish(offline));
    // With no exception to describe, the message follows the network state: NotReachable gives the
    // connection text. The disabled-service test passes the same null without setting that state
    // and gets "Undefined error."
    EXPECT_EQ(AddressableHelper::GetLocalizedExceptionMessage(nullptr),
              (AddressableHelper::LocalizedMessage{"Internet connection required.",
                                                   "no_internet_connection_key"}));
    EXPECT_TRUE(_splash->calls.empty());

    // The offline attempt fetched nothing, so Chest is still missing and the next call has a real
    // download to run. Otherwise the splash would stay away for the wrong reason.
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Setting the field directly imitates a splash shown by other code and leaves the log empty.
    // Any show or hide by the helper would then appear in the log.
    _splash->visible = true;
    Runtime::Task<bool> covered = AddressableHelper::TryDownloadAsync("Chest", "", true);
    EXPECT_TRUE(Finish(covered));
    EXPECT_TRUE(_splash->visible);  // someone else's splash stays
    EXPECT_TRUE(_splash->calls.empty());
}

TEST_F(AddressableHelperTest, TheSplashIsHiddenWhenTheShowOrTheDownloadFailsOrIsCancelled) {
    enum class Fault {
        ShowCancelled,
        ShowFails,
        DownloadCancelled,
        DownloadFails
    };
    // NotDownloaded stands for a task that ends normally with the value false, as opposed to one
    // that ends cancelled or faulted.
    enum class Outcome {
        Canceled,
        Faulted,
        NotDownloaded
    };

    struct Case {
        const char* name;
        Fault fault;
        Outcome outcome;
    };

    // A show's failure passes on; the download's own are its false answer.
    const Case cases[] = {
        {"show cancelled", Fault::ShowCancelled, Outcome::Canceled},
        {"show fails", Fault::ShowFails, Outcome::Faulted},
        {"download cancelled during the show", Fault::DownloadCancelled, Outcome::NotDownloaded},
        {"download fails", Fault::DownloadFails, Outcome::NotDownloaded},
    };
    // One host serves all the cases. That works only because no case leaves Level2 downloaded,
    // which the last check in the loop confirms; a stored Level2 would make the next case skip the
    // splash.
    StartHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::CancellationTokenSource source;
        _splash->calls.clear();
        // The callback from an earlier case captures that iteration's token source by reference,
        // and the source is gone by now, so it must be cleared before another show can run it.
        _splash->onShow = nullptr;
        _splash->showCanceled = c.fault == Fault::ShowCancelled;
        _splash->showError = nullptr;
        switch (c.fault) {
        case Fault::ShowCancelled:
            break;
        case Fault::ShowFails:
            _splash->showError = Loomwork::Addressable::Testing::Error("fade failed");
            break;
        case Fault::DownloadCancelled:
            // Cancelling from inside the show means the show itself still completes, and the
            // download then meets a token that is already cancelled.
            _splash->onShow = [&source] {
                source.Cancel();
            };
            break;
        case Fault::DownloadFails:
            break;
        }
        // The policy stays null except in the case where the download fails, so in the other cases
        // the fault comes from the splash or the token alone.
        std::shared_ptr<Loomwork::Addressable::IOperationPolicy> policy;
        if (c.fault == Fault::DownloadFails) {
            policy = std::make_shared<FailingPolicy>();
        }
        Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync(
            "Level2", "", true, nullptr, std::move(policy), source.Token());
        StepFrames(12);
        ASSERT_TRUE(download.IsCompleted());
        // Both flags are compared in every case, so NotDownloaded also demands that the task is
        // neither cancelled nor faulted.
        EXPECT_EQ(download.IsCanceled(), c.outcome == Outcome::Canceled);
        EXPECT_EQ(download.IsFaulted(), c.outcome == Outcome::Faulted);
        if (c.outcome == Outcome::NotDownloaded) {
            EXPECT_FALSE(download.Result());
        }
        // Even a show that did not finish must be followed by a hide, because the splash became
        // visible before the show ended.
        EXPECT_EQ(_splash->calls, (Strings{"show", "hide"}));
        EXPECT_FALSE(_splash->visible);
        EXPECT_FALSE(AddressableHelper::IsDownloaded("Level2"));
    }
}

TEST_F(AddressableHelperTest, ADisabledServiceShowsNoSplashAndRefusesTheDownload) {
    StartHost({}, [](AddressableServiceConfig& config) { config.Enabled = false; });
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync("Level2", "", true);
    StepFrames(4);
    // Unlike a failing or cancelled download, a disabled service does not turn into the answer
    // false: its error reaches the caller through the task.
    EXPECT_EQ(Loomwork::Addressable::Testing::Message(download.Exception()),
              "Service is not enabled.");
    EXPECT_TRUE(_splash->calls.empty());
    // The service's own text is not passed on to the player; this error maps to the general
    // message and its key.
    EXPECT_EQ(
        AddressableHelper::GetLocalizedExceptionMessage(download.Exception()),
        (AddressableHelper::LocalizedMessage{"Something went wrong.", "something_wrong_key"}));
    EXPECT_EQ(AddressableHelper::GetLocalizedExceptionMessage(nullptr),
              (AddressableHelper::LocalizedMessage{"Undefined error.", std::nullopt}));
}

TEST_F(AddressableHelperTest, BackgroundDownloadsSkipWhatIsThereAndReportFailures) {
    StartHost();
    Runtime::Task<> download = AddressableHelper::DownloadInBackgroundAsync(std::string("Level2"));
    StepFrames(12);
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_TRUE(AddressableHelper::IsDownloaded("Level2"));
    // A key the content does not know faults the task, even though the Try form answers false when
    // a download fails.
    Runtime::Task<bool> unknown =
        AddressableHelper::TryDownloadInBackgroundAsync(std::string("Nothing"));
    StepFrames(4);
    EXPECT_TRUE(unknown.IsFaulted());  // the availability query's error passes through
    // The failed query must also have given back its operation, so the count covers both calls
    // above.
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableHelperTest, EachDownloadRunIsReportedToAnalytics) {
    Sdk::QuillKitNative::Install();
    // The helper's own Configure sets up the service here, so the reports are tested with the
    // game's settings in place.
    StartHost({}, &AddressableHelper::Configure);
    Runtime::Task<> download = AddressableHelper::DownloadInBackgroundAsync(std::string("Level2"));
    StepFrames(12);
    ASSERT_TRUE(download.IsCompletedSuccessfully());
    Strings events;
    for (const auto& event : QuillKitInternal::Testing::TrackedEvents()) {
        if (event.name.starts_with("download_assets")) {
            // The cut is made where the duration member starts. A started event has none, so find
            // returns npos and substr keeps the whole text with its closing brace; a completed
            // event loses the duration and the brace. That is why only the first expected string
            // ends in "}".
            events.push_back(event.name + " "
                             + event.extra1.substr(0, event.extra1.find(",\"duration\":")));
        }
    }
    // The duration follows the two members at the end; the frames took their own time.
    EXPECT_EQ(events,
              (Strings{R"(download_assets_started {"target":"Level2","download_size":400})",
                       R"(download_assets_completed {"target":"Level2","download_size":400)"}));
}

// The size is asked before anything is reported: a key the catalogue lacks fails that query
// and no event goes out; a download with nothing left still reports both, with size 0.
TEST_F(AddressableHelperTest, DownloadReportsFollowTheSizeQuery) {
    Sdk::QuillKitNative::Install();
    StartHost();
    QKOperationsFactory factory;
    // The tracked events are not cleared between runs, so each call returns everything reported
    // since the test began, not just its own events. No filter by name is applied, so an event of
    // another kind would show up too.
    const auto run = [&factory](const std::string& key) {
        // The tag differs from the key, so the expected "Level2 tag" shows that the reported
        // target is the tag.
        const auto operation = factory.CreateDownloadOperation(key, key + " tag", nullptr);
        Runtime::Task<> running = operation->RunAsync(Runtime::CancellationToken());
        StepFrames(12);
        // This holds for a faulted task too, which the unknown key relies on.
        EXPECT_TRUE(running.IsCompleted());
        Strings events;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents()) {
            events.push_back(event.name + " "
                             + event.extra1.substr(0, event.extra1.find(",\"duration\":")));
        }
        return events;
    };
    EXPECT_EQ(run("Nothing"), Strings{});
    // The result is dropped because the next run returns these two events again: its four entries
    // are the pair with size 400 from here and the pair with size 0 from the repeat.
    run("Level2");
    EXPECT_EQ(run("Level2"),
              (Strings{R"(download_assets_started {"target":"Level2 tag","download_size":400})",
                       R"(download_assets_completed {"target":"Level2 tag","download_size":400)",
                       R"(download_assets_started {"target":"Level2 tag","download_size":0})",
                       R"(download_assets_completed {"target":"Level2 tag","download_size":0)"}));
}

// A download cancelled while it runs ends failed: the failure's text comes before the duration.
TEST_F(AddressableHelperTest, AFailedDownloadReportsItsErrorBeforeItsDuration) {
    Sdk::QuillKitNative::Install();
    StartHost();
    const auto operation =
        QKOperationsFactory().CreateDownloadOperation(std::string("Level2"), "Level2", nullptr);
    Runtime::CancellationTokenSource source;
    Runtime::Task<> running = operation->RunAsync(source.Token());
    // One frame lets the run get past the size query and report its start. The failure event can
    // then carry the size 400.
    StepFrame();
    source.Cancel();
    StepFrames(12);
    ASSERT_TRUE(running.IsCompleted());
    const auto failed = QuillKitInternal::Testing::TrackedEvents("download_assets_failed");
    // This must stop the test on a mismatch, because the next line reads the first element.
    ASSERT_EQ(failed.size(), 1u);
    const std::string& data = failed[0].extra1;
    // The expected prefix stops at the opening quote of the error, so the wording of the
    // cancellation is left open.
    EXPECT_TRUE(data.starts_with(R"({"target":"Level2","download_size":400,"error_reason":")"))
        << data;
    EXPECT_LT(data.find("\"error_reason\""), data.find("\"duration\":"));
}

TEST_F(AddressableHelperTest, ConfigureSetsTheGamesValuesAndTheRemoteEndpoint) {
    AddressableHelper::SetEndpoint("https://build.example");
    AddressableServiceConfig config;
    // Starting from a disabled config with one null logger shows that Configure turns the service
    // on and appends to the list: one entry plus two gives three, with the new loggers at
    // positions 1 and 2.
    config.Enabled = false;
    config.Loggers().push_back(nullptr);
    AddressableHelper::Configure(config);
    EXPECT_TRUE(config.Enabled);
    EXPECT_TRUE(config.PerformCatalogUpdates);
    EXPECT_EQ(config.DefaultPolicy, AddressableHelper::DefaultPolicy());
    ASSERT_EQ(config.Loggers().size(), 3U);
    EXPECT_NE(
        std::dynamic_pointer_cast<Loomwork::Loggers::EngineConsoleLogger>(config.Loggers()[1]),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QuillKitInternal::QuillKitLogger>(config.Loggers()[2]),
              nullptr);
    EXPECT_EQ(AddressableHelper::Endpoint(), "https://build.example");  // no remote value

    QuillKitInternal::Testing::StartQuillKit();
    QuillKitInternal::Testing::ReceiveRemoteConfig(
        R"({"game_settings": {"CdnEndpoint": "https://cdn.example"}})");
    // Configure runs again after the remote values have arrived, and the endpoint set by hand then
    // gives way to the remote CdnEndpoint.
    AddressableHelper::Configure(config);
    EXPECT_EQ(AddressableHelper::Endpoint(), "https://cdn.example");
}

}  // namespace
