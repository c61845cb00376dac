/*
 * Drives the offer-wall service through a real app host and its module, against a scripted SDK,
 * and checks results, raised events, log lines and refresh times. The fixture builds and runs the
 * host, then subscribes to the service's events and writes each as a short string, so a test can
 * compare a whole sequence at once. Time passes when a test steps frames, so asynchronous answers
 * are awaited by stepping until they are there. SDK behaviour and build settings that matter from
 * the outset have to be set before Start.
 */
#include "publisher/offerwall/tapjoy_service.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/audio_service_stub.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_test_support.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/periodic_task_dispatcher.h"
#include "publisher/offerwall/tapjoy_engine_events_handler.h"
#include "publisher/offerwall/tapjoy_service_module.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork::Tapjoy {
namespace {

constexpr const char* kKey = "TestKey_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";

// Input service reduced to one public flag, which the tests set beforehand and read back to see
// whether the service switched input off and on.
class InputSwitch final : public IUserInputService {
public:
    bool IsEnabled() const override { return enabled; }

    void SetIsEnabled(bool value) override { enabled = value; }

    const std::shared_ptr<ITouchesController>& TouchesController() const override {
        return _touches;
    }

    const std::shared_ptr<IBackButtonController>& BackButtonController() const override {
        return _backButton;
    }

    bool enabled = true;

private:
    // Both controllers stay null: this stub answers for the enabled flag alone.
    std::shared_ptr<ITouchesController> _touches;
    std::shared_ptr<IBackButtonController> _backButton;
};

class TapjoyServiceTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    ~TapjoyServiceTest() override {
        // The destructor body runs before the members and the scene base are destroyed, so the
        // cancellation is requested while the host and service still exist.
        Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    }

    // A host with the module, the input and audio services, and (unless told) the SDK's
    // component; the service once the host has run.
    TapjoyService& Start(TapjoyServiceConfig config = {}, bool withComponent = true) {
        if (withComponent) {
            Engine::SceneObject::Create("TapjoyComponent")
                ->AddComponent<Sdk::TapjoyComponent>()
                ->GetSettings()
                .Android.SdkKey = kKey;
        }
        // The configuration was taken by value, so the recording logger is added to this copy and
        // the test's own object stays unchanged.
        config.Loggers.push_back(_logger);
        auto builder = Halden::AppHost::CreateDefault();
        // Binds the stubs through a configure action, because the container is reached through the
        // host that the action receives. They are the fixture's own objects, so a test sees what
        // the service does to them.
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::ActionCallback<void(Halden::IAppHost&)>(
                "Tests.RegisterInputAndAudio", [this](Halden::IAppHost& host) {
                    Halden::Ioc::CreateService(host.ServiceContainer(),
                                               std::static_pointer_cast<IUserInputService>(_input))
                        .ExclusivelyBindTo<IUserInputService>()
                        .AsSingleton();
                    Halden::Ioc::CreateService(host.ServiceContainer(),
                                               std::static_pointer_cast<IAudioService>(_audio))
                        .ExclusivelyBindTo<IAudioService>()
                        .AsSingleton();
                }));
        auto module = std::make_shared<TapjoyServiceModule>(config, nullptr);
        builder->AddModule(module);
        _host = builder->Build();
        const Runtime::Task<> run = _host->RunAsync({});
        // The run needs frames to progress, so it is stepped to its end before the service is
        // handed out.
        StepUntil([&] { return run.IsCompleted(); });
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        _service = module->Service();
        // Subscribed after the run has completed, so changes raised during the run itself would
        // not be recorded. The string has source, new balance and signed change: going from 12 to
        // 5 by spending gives "Spend 5 -7".
        _changes = _service->ManagedCurrencyChanged().Subscribe(
            [this](CurrencyBalanceChangingSource source, std::string, int balance, int change) {
                events.push_back(
                    Runtime::Format("{0} {1} {2}", Runtime::EnumName(source), balance, change));
            });
        for (auto* each : {&_service->OfferwallImpressionRequested(),
                           &_service->OfferwallImpressionStarting()}) {
            // One handler serves both events and tells them apart by address, which works because
            // the accessor returns the same event object on each call. The pointer is captured by
            // value, as the loop variable is gone when the handler runs.
            _impressions.push_back(each->Subscribe([this, each](std::string placement) {
                events.push_back(
                    (each == &_service->OfferwallImpressionRequested() ? "Requested " : "Starting ")
                    + placement);
            }));
        }
        _impressions.push_back(_service->OfferwallImpressionCompleted().Subscribe(
            [this](std::string placement, TapjoyResultPtr result) {
                events.push_back("Completed " + placement + " " + result->ToString());
            }));
        return *_service;
    }

    static void StepUntil(const std::function<bool()>& done, int frames = 400) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // the frame limit ends a wait that would otherwise hang.
        for (int frame = 0; frame < frames && !done(); ++frame) {
            StepFrame();
        }
        // ASSERT_TRUE needs a function returning void and leaves just this helper; the calling
        // test goes on after the failure.
        ASSERT_TRUE(done());
    }

    template <class T>
    static T Await(const Runtime::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    bool Logged(const std::string& line) const {
        // Compares whole lines, level prefix included, so a partial text finds nothing.
        return std::ranges::find(_logger->lines, line) != _logger->lines.end();
    }

    float DueIn() const {
        // Seconds from now until the next refresh; it shrinks as frames are stepped, hence the
        // tolerances in the tests. A stopped cycle is compared with kStopped directly instead.
        return _service->UpdateManagedCurrencyCycle()->NextTimestamp()
               - Engine::Time::RealtimeSinceStartup();
    }

    std::vector<std::string> events;
    std::shared_ptr<InputSwitch> _input = std::make_shared<InputSwitch>();
    std::shared_ptr<AudioServiceStub> _audio = std::make_shared<AudioServiceStub>();
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger =
        std::make_shared<Loggers::Testing::RecordingLogger>();

private:
    std::shared_ptr<Halden::IAppHost> _host;
    std::shared_ptr<TapjoyService> _service;
    // Members are destroyed in reverse order, so the subscriptions, declared last, go before the
    // service whose events they listen to and before the list their handlers write to.
    Runtime::ScopedSubscription _changes;
    std::vector<Runtime::ScopedSubscription> _impressions;
};

TEST_F(TapjoyServiceTest, WithoutTheSdksComponentEverythingAnswersServiceUnavailable) {
    TapjoyService& service = Start({}, false);
    EXPECT_TRUE(Logged("Error: TapjoyComponent not found. Please add object with this component "
                       "to main scene before using tapjoy."));
    // Gives a wrongly started connection or refresh several frames to show itself before its
    // absence is checked.
    StepFrames(8);
    EXPECT_FALSE(service.IsAvailable() || service.IsReady() || service.IsConnected());
    // The list needs one element type, so the two currency results are converted to the plain
    // result pointer.
    for (const TapjoyResultPtr& result :
         {Await(service.TryShowOfferwallAsync("Offerwall_MainMenuButton", std::nullopt)),
          TapjoyResultPtr(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))),
          TapjoyResultPtr(Await(service.TrySpendManagedCurrencyAsync(5, std::nullopt)))}) {
        EXPECT_EQ(result->ErrorCode(), TapjoyErrorCode::ServiceUnavailable);
        EXPECT_EQ(result->Message(), "Service unavailable.");
    }
    EXPECT_FALSE(Engine::FindAnyObjectByType<TapjoyEngineEventsHandler>());
    // The refresh cycle exists even here, but has no next time, so no later frame can make it due.
    EXPECT_EQ(service.UpdateManagedCurrencyCycle()->NextTimestamp(),
              PeriodicTaskDispatcher::kStopped);
    EXPECT_TRUE(Sdk::Tapjoy::Calls().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(TapjoyServiceTest, TheBalanceIsStoredOnceAndThenOnlyItsChangesAreRaised) {
    // Scripted before Start, since the first read follows the connection without being asked for.
    Sdk::Tapjoy::Scripted().balance = 5;
    TapjoyService& service = Start();
    // Ready once connected: the first read follows at once.
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    EXPECT_TRUE(service.IsConnected());
    EXPECT_EQ(Sdk::Tapjoy::ConnectedKey(), kKey);
    Sdk::Tapjoy::Scripted().balance = 12;
    EXPECT_TRUE(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->IsSucceeded());
    // The second read finds 12 again and adds no event, which the exact list below proves.
    EXPECT_TRUE(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->IsSucceeded());
    // Taken before the spend and checked after it: the object already handed out shows the new
    // balance, so callers may keep it.
    const CurrencyPtr currency = service.ManagedCurrency();
    EXPECT_EQ(Await(service.TrySpendManagedCurrencyAsync(7, std::nullopt))->Balance(), 5);
    // Worked through: nothing known, then 5, is "Init 5 5"; 5 to 12 is "Sync 12 7"; the repeated
    // 12 is silent; spending 7 leaves 5, "Spend 5 -7".
    EXPECT_EQ(events, (std::vector<std::string>{"Init 5 5", "Sync 12 7", "Spend 5 -7"}));
    EXPECT_EQ(currency->Balance(), 5);
    EXPECT_EQ(currency->Name(), "Coins");
    // The next refresh is no later than one interval from the last answer.
    EXPECT_NEAR(DueIn(), 600, 1);

    // A negative spend would credit the player: refused before the SDK.
    const TapjoyCurrencyResultPtr refused =
        Await(service.TrySpendManagedCurrencyAsync(-5, std::nullopt));
    EXPECT_EQ(refused->ErrorCode(), TapjoyErrorCode::RequestFailed);
    EXPECT_EQ(refused->Message(), "Request failed.");
    // The error alone would not show where the refusal happened; the missing call shows that the
    // SDK was not reached.
    EXPECT_EQ(std::ranges::count(Sdk::Tapjoy::Calls(), std::string("SpendCurrency -5")), 0);
}

TEST_F(TapjoyServiceTest, AFirstBalanceOfZeroIsReportedAndAnIntervalUnderAMinuteIsRaised) {
    TapjoyServiceConfig config;
    // 30 seconds is below the minimum, so the service logs a warning and uses 60, which the due
    // time at the end confirms.
    config.ManagedCurrencyAutoupdateInterval = Runtime::TimeSpan::FromSeconds(30);
    TapjoyService& service = Start(config);
    EXPECT_TRUE(Logged("Warning: ManagedCurrencyAutoupdateInterval cannot be less than 1 minute."));
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    // The change is 0 here, yet the event is raised, because going from no balance to a known one
    // counts as news.
    EXPECT_EQ(events, std::vector<std::string>{"Init 0 0"});
    EXPECT_NEAR(DueIn(), 60, 1);
}

TEST_F(TapjoyServiceTest, AShownWallSwitchesInputAndAudioOffAndRefreshesTheBalanceAfterIt) {
    TapjoyService& service = Start();
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    // Drops the "Init" entry, so that the count and the full list below hold the show's events
    // alone.
    events.clear();
    // Effects are muted beforehand and music is not, so the checks after the show can tell
    // restoring the earlier state from simply unmuting both.
    _audio->SetMuteSfx(true);
    const Runtime::Task<TapjoyResultPtr> show =
        service.TryShowOfferwallAsync("Offerwall_MainMenuButton", std::nullopt);
    // Asked while the first show is still pending: it is turned away at once and leaves no events
    // of its own, as the list below has one placement.
    const TapjoyResultPtr second =
        Await(service.TryShowOfferwallAsync("Offerwall_ShopButton", std::nullopt));
    EXPECT_EQ(second->Message(), "Concurrent operation not permitted.");
    // Two events are the request and the start, so the wall is up at this point and the show has
    // not completed.
    StepUntil([&] { return events.size() == 2; });
    EXPECT_FALSE(_input->enabled);
    EXPECT_TRUE(_audio->MuteMusic() && _audio->MuteSfx());
    EXPECT_TRUE(Await(show)->IsSucceeded());
    EXPECT_TRUE(_input->enabled);
    EXPECT_FALSE(_audio->MuteMusic());
    // Still muted, as it was before the show, while music is audible again.
    EXPECT_TRUE(_audio->MuteSfx());
    EXPECT_EQ(events, (std::vector<std::string>{"Requested Offerwall_MainMenuButton",
                                                "Starting Offerwall_MainMenuButton",
                                                "Completed Offerwall_MainMenuButton Ok"}));
    // Much sooner than the regular interval of 600 seconds, so that what the player earned shows
    // up soon after the wall closes.
    EXPECT_NEAR(DueIn(), 3.5, 0.3);
    // The wall's earning arrives with that refresh.
    StepUntil([&] { return service.ManagedCurrency()->Balance() == 25; });
    EXPECT_EQ(events.back(), "Sync 25 25");

    // The first resume after a show belongs to the show; the next one refreshes.
    const float due = service.UpdateManagedCurrencyCycle()->NextTimestamp();
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    // Exact equality is meant: even a reschedule to nearly the same moment would change the
    // timestamp.
    EXPECT_EQ(service.UpdateManagedCurrencyCycle()->NextTimestamp(), due);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_NEAR(DueIn(), 3.5, 0.3);
}

TEST_F(TapjoyServiceTest, AFailedLoadEndsTheShowWithoutTouchingInputOrAudio) {
    TapjoyService& service = Start();
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    events.clear();
    Sdk::Tapjoy::Scripted().requestFailure = "No fill";
    // Input is off before the show, so a service that blindly switched it on afterwards would be
    // caught by the check below.
    _input->enabled = false;
    const TapjoyResultPtr result =
        Await(service.TryShowOfferwallAsync("Offerwall_MainMenuButton", std::nullopt));
    EXPECT_EQ(result->ErrorCode(), TapjoyErrorCode::NoContent);
    // There is no "Starting" entry: the load failed before the wall could be shown, but listeners
    // still get a completion to match the request.
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "Requested Offerwall_MainMenuButton",
                  "Completed Offerwall_MainMenuButton No content. (ErrorCode = NoContent)"}));
    EXPECT_FALSE(_input->enabled);
    EXPECT_FALSE(_audio->MuteMusic());
    EXPECT_TRUE(Logged("Error: Failed to load content (placement = 'Offerwall_MainMenuButton').\n"
                       "No content. (ErrorCode = NoContent)"));
    // The flag is down again: the next show may run.
    Sdk::Tapjoy::Scripted().requestFailure.reset();
    EXPECT_TRUE(Await(service.TryShowOfferwallAsync("Offerwall_MainMenuButton", std::nullopt))
                    ->IsSucceeded());
}

TEST_F(TapjoyServiceTest, ADisabledServiceAnswersServiceDisabledAndItsRefreshStaysSilent) {
    TapjoyServiceConfig config;
    config.Enabled = false;
    TapjoyService& service = Start(config);
    // A disabled service still becomes ready; it is the single calls that answer with
    // ServiceDisabled.
    StepUntil([&] { return service.IsReady(); });
    // Lets the periodic refresh have its turn, so that the missing SDK call and log line below
    // mean something.
    StepFrames(8);
    EXPECT_EQ(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->ErrorCode(),
              TapjoyErrorCode::ServiceDisabled);
    EXPECT_EQ(std::ranges::count(Sdk::Tapjoy::Calls(), std::string("GetCurrencyBalance")), 0);
    EXPECT_FALSE(Logged("Information: Requesting managed currency balance."));
    // The variant without "Try" reports the same kind of failure by throwing instead of returning
    // a result.
    EXPECT_THROW(Await(service.ShowOfferwallAsync("Offerwall_MainMenuButton", std::nullopt)),
                 Runtime::Exception);
}

TEST_F(TapjoyServiceTest, AReleaseBuildHasNoDeveloperTools) {
    TapjoyService& service = Start();
    EXPECT_EQ(service.DevToolsClient(), nullptr);
    ITapjoyDevTools& tools = *service.DevTools();
    // The tools object exists even without a development client; its setters have no effect and
    // its getters answer false and 0, so callers need no null check.
    tools.SetEnabled(true);
    tools.SetManagedCurrencyBalance(40);
    EXPECT_FALSE(tools.IsAvailable() || tools.Enabled() || tools.UseOfferwallSimulation());
    EXPECT_EQ(tools.ManagedCurrencyBalance(), 0);
}

TEST_F(TapjoyServiceTest, DevelopmentToolsMoveTheBalanceAndBringTheRefreshForward) {
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::GetInstance(true);
    // Has to precede Start, because the module reads the build configuration while configuring and
    // picks its client then.
    settings->SetBuildConfiguration(BuildConfiguration::Development);
    TapjoyService& service = Start();
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    ITapjoyDevTools& tools = *service.DevTools();
    ASSERT_TRUE(tools.IsAvailable());
    // Ignored, since the tools have not been enabled yet.
    tools.SetManagedCurrencyBalance(50);
    EXPECT_EQ(tools.ManagedCurrencyBalance(), 0) << "the tools are off";
    tools.SetEnabled(true);
    tools.SetManagedCurrencyBalance(-5);
    EXPECT_EQ(tools.ManagedCurrencyBalance(), 0);
    // Neither the refused value of -5 nor switching the tools on has brought the refresh forward;
    // it still waits for the regular interval.
    EXPECT_GT(DueIn(), 500);
    tools.SetManagedCurrencyBalance(50);
    // A balance that really moves, from 0 to 50, makes the refresh due in about a second instead
    // of several minutes.
    EXPECT_NEAR(DueIn(), 1, 0.3);
    StepUntil([&] { return service.ManagedCurrency()->Balance() == 50; });
    EXPECT_EQ(events.back(), "Sync 50 50");
    // Switching the tools off with a delta refreshes too: the real balance comes back.
    tools.SetEnabled(false);
    StepUntil([&] { return service.ManagedCurrency()->Balance() == 0; });
}

// Guards against an endless loop: an action that triggers its own dispatcher must wait for the
// next check and not run again within the same one.
TEST_F(TapjoyServiceTest, AnActionThatMakesItselfDueRunsOncePerCheck) {
    int runs = 0;
    // The action needs the dispatcher that is constructed with it, so it goes through a pointer
    // filled in afterwards, before the first run.
    PeriodicTaskDispatcher* self = nullptr;
    PeriodicTaskDispatcher dispatcher(Runtime::TimeSpan::FromMinutes(1), nullptr, [&] {
        ++runs;
        self->Trigger();
    });
    self = &dispatcher;
    dispatcher.Trigger();
    dispatcher.Start();
    // One run by the time Start returns, although the action has already asked for another.
    EXPECT_EQ(runs, 1);
    // Half a second is less than the one-second wait between checks, so the pending trigger stays
    // unserved.
    StepFrame(0.5f);
    EXPECT_EQ(runs, 1);
    // The next check, a second after the first, as its wait ends.
    StepFrame(0.6f);
    StepFrame(0.01f);
    EXPECT_EQ(runs, 2);
    // Stopped, and stepped once more, while the locals that the action captured by reference are
    // still alive.
    dispatcher.Stop();
    StepFrame();
}

}  // namespace
}  // namespace Loomwork::Tapjoy
