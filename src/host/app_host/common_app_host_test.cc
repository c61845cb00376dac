/*
 * Builds application hosts with the default builder, runs them and checks the start-up from
 * outside: action order, splash and lifecycle events, log lines, time reports, failure,
 * cancellation and scene loading. A typical test registers callbacks on _builder, calls Run, which
 * builds the host and steps engine frames until the run ends, and then compares _log. Actions,
 * splash and lifecycle handlers append to that one list, so it shows their order relative to each
 * other. Recording versions of the logger, splash and progress monitor keep what the host sends
 * them for the checks.
 */
#include "host/app_host/common_app_host.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/app_host_builder_extensions.h"
#include "host/app_host/app_lifecycle_handler.h"
#include "host/app_host/bootstrap_logger_extensions.h"
#include "host/app_host/common_bootstrap_logger.h"
#include "host/app_host/engine_load_scene_action_extensions.h"
#include "host/ioc/service_container.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Halden {

// A module type for the duplicate checks.
class CountingModule : public IAppHostModule {
public:
    void AttachToAppHostBuilder(IAppHostBuilder&) override { ++attached; }

    // Stays unchanged when AddModule refuses the module, so a test can tell a rejected add from an
    // accepted one.
    int attached = 0;
};
RUNTIME_TYPE_NAME(CountingModule, "Halden.Tests.CountingModule")

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// A bootstrap log that keeps its lines and how it was stopped.
class RecordingLogger : public IBootstrapLogger {
public:
    explicit RecordingLogger(bool enableAutostop = true) : _enableAutostop(enableAutostop) {}

    bool EnableAutostop() const override { return _enableAutostop; }

    bool IsRunning() const override { return running; }

    // Null until SetReports is called. Stop leaves the reports in place, so a test can read them
    // after the run.
    std::shared_ptr<BootstrapReportDictionary> Reports() const override { return _reports; }

    void SetReports(std::shared_ptr<BootstrapReportDictionary> reports) override {
        _reports = std::move(reports);
    }

    void Start() override { running = true; }

    // Records each call, even one made while the log is not running, so a check for exactly one
    // element in stops also proves that the log was stopped once.
    void Stop(bool success, std::exception_ptr exception) override {
        running = false;
        stops.push_back(success);
        failure = exception;
    }

    // Keeps the text alone, without its kind, and does not check whether the log is running.
    void Log(Runtime::LogType, std::string_view message) override { lines.emplace_back(message); }

    bool running = false;
    std::vector<bool> stops;
    std::exception_ptr failure;
    // Spelled out as a vector because the member function Log hides the alias Log inside this
    // class.
    std::vector<std::string> lines;

private:
    bool _enableAutostop;
    std::shared_ptr<BootstrapReportDictionary> _reports;
};

// Writes to a list owned by the caller, which must outlive the splash. Both tasks are already
// completed when returned, so the splash itself adds no frames to a run.
class RecordingSplash : public IAppSplash {
public:
    explicit RecordingSplash(Log& log) : _log(log) {}

    Runtime::Task<> ShowAsync(Runtime::CancellationToken) override {
        _log.push_back("show splash");
        return Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<> HideAsync(Runtime::CancellationToken) override {
        _log.push_back("hide splash");
        return Runtime::Task<>::CompletedTask();
    }

private:
    Log& _log;
};

// Turns each progress callback into text such as "running 0/9". The counts are read during the
// call, so they show the progress at that moment.
class RecordingMonitor : public IBootstrapProgressMonitor {
public:
    void StepRunning(const IBootstrapProgressContext& ctx) override {
        steps.push_back("running " + Text(ctx));
    }

    void StepCompleted(const IBootstrapProgressContext& ctx) override {
        steps.push_back("completed " + Text(ctx));
    }

    static std::string Text(const IBootstrapProgressContext& ctx) {
        return std::to_string(ctx.CompletedSteps()) + "/" + std::to_string(ctx.TotalSteps());
    }

    std::vector<std::string> steps;
};

class CommonAppHostTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A callback named "Tests.<name>" that writes its name to the log.
    AppHostAction::Callback Record(const std::string& name) {
        // The name is captured by value because the callback runs after Record has returned; the
        // fixture is captured by pointer and must outlive the host.
        return AppHostAction::Callback("Tests." + name,
                                       [this, name](IAppHost&) { _log.push_back(name); });
    }

    // Builds and runs the host, stepping frames until the run ends (at most 100).
    Runtime::Task<> Run(Runtime::CancellationToken token = {}) {
        // Kept in the fixture so that the host outlives this call and tests can inspect it after
        // the run.
        _host = _builder->Build();
        Runtime::Task<> run = _host->RunAsync(token);
        // A run that has already completed takes no frame at all. After 100 frames the loop gives
        // up and hands back the unfinished task, so a hanging run fails the caller's check instead
        // of blocking the test.
        for (int frame = 0; frame < 100 && !run.IsCompleted(); ++frame) {
            StepFrame();
        }
        return run;
    }

    // Writes the lifecycle states the host broadcasts to the log.
    void ListenToLifecycle() {
        // Makes one callback for each state. The states are string literals, so the captured
        // pointer stays valid when the host calls back later.
        auto write = [this](const char* state) {
            return [this, state] {
                _log.push_back(state);
            };
        };
        // The dispatcher belongs to the host, which does not exist before Build, so the handler is
        // added from an action. The Core layer places that action early, well before the launch
        // broadcast that follows the last action.
        _builder->AddConfigureAction(std::make_shared<AppHostAction>(
            AppHostLayer::Core, AppHostAction::Callback("Tests.Listen", [write](IAppHost& host) {
                host.AppLifecycleDispatcher().AddHandler(
                    std::make_shared<ApplicationHost::AppLifecycleHandler>(
                        write("Launch"), write("EnterForeground"), write("BecomeActive")));
            })));
    }

    // Declared before the builder and the host so that it is destroyed after them; their actions
    // and splash still refer to it.
    Log _log;
    std::unique_ptr<IAppHostBuilder> _builder = AppHost::CreateDefault();
    // Null until Run or the test itself builds the host.
    std::shared_ptr<IAppHost> _host;
};

// The recorded names start with the number of their layer: 1000 for Core, 10 for CommonServices, 0
// for Application. Actions are added out of order on purpose, so the result depends on layer, kind
// and queue and not on the order of registration alone.
TEST_F(CommonAppHostTest, LayersRunHighestFirstAndQueuesInTheirOrder) {
    auto monitor = std::make_shared<RecordingMonitor>();
    _builder->SetBootstrapProgessMonitor(monitor);
    AppHostActionExtensions::AddConfigureAction(*_builder, AppHostLayer::Application,
                                                Record("0 main configure"));
    AppHostActionExtensions::AddRunAction(*_builder, AppHostLayer::CommonServices,
                                          Record("10 main run"));
    // This overload takes a queue and a service name but no layer. The expected order places such
    // actions in CommonServices, next to those added for that layer by name.
    AppHostActionExtensions::AddRunAction(*_builder, AppHostQueue::Backward, "",
                                          Record("10 backward run 1"));
    AppHostActionExtensions::AddRunAction(*_builder, AppHostQueue::Backward, "",
                                          Record("10 backward run 2"));
    AppHostActionExtensions::AddConfigureAction(*_builder, AppHostLayer::CommonServices,
                                                Record("A"));
    AppHostActionExtensions::AddConfigureAction(*_builder, AppHostLayer::CommonServices,
                                                Record("B"));
    AppHostActionExtensions::AddConfigureAction(*_builder, AppHostQueue::Backward, "", Record("C"));
    AppHostActionExtensions::AddConfigureAction(*_builder, AppHostQueue::Backward, "", Record("D"));
    AppHostActionExtensions::AddRunAction(*_builder, AppHostLayer::Core, Record("1000 main run"));

    Runtime::Task<> run = Run();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Within layer 10, configure actions come before run actions, and in each kind the main queue
    // comes before the backward one. The main queue keeps the order of adding (A, B), the backward
    // queue reverses it (D, C).
    EXPECT_THAT(_log, ElementsAre("1000 main run", "A", "B", "D", "C", "10 main run",
                                  "10 backward run 2", "10 backward run 1", "0 main configure"));
    // Nine actions give two callbacks each. Running is reported before the count goes up and
    // completed after it, so the first action gives 0/9 and then 1/9.
    ASSERT_EQ(monitor->steps.size(), 18u);
    EXPECT_EQ(monitor->steps.front(), "running 0/9");
    EXPECT_EQ(monitor->steps[1], "completed 1/9");
    EXPECT_EQ(monitor->steps.back(), "completed 9/9");
}

TEST_F(CommonAppHostTest, AnEmptyHostStillShowsTheSplashAndLaunches) {
    auto monitor = std::make_shared<RecordingMonitor>();
    _builder->SetApplicationSplash(std::make_shared<RecordingSplash>(_log));
    _builder->SetBootstrapProgessMonitor(monitor);
    _host = _builder->Build();
    auto handler = std::make_shared<ApplicationHost::AppLifecycleHandler>(
        [this] { _log.push_back("Launch"); }, [this] { _log.push_back("EnterForeground"); },
        [this] { _log.push_back("BecomeActive"); });
    // The handler can be added straight to the host here, between Build and RunAsync, so no action
    // is needed and the host stays empty.
    _host->AppLifecycleDispatcher().AddHandler(handler);

    Runtime::Task<> run = _host->RunAsync({});
    // No frame is stepped: with nothing to wait for, the run finishes inside RunAsync.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The splash is hidden only after the three lifecycle events have gone out.
    EXPECT_THAT(_log, ElementsAre("show splash", "Launch", "EnterForeground", "BecomeActive",
                                  "hide splash"));
    EXPECT_THAT(monitor->steps, IsEmpty());
    // The test never attaches the host itself, so starting it must have done so.
    EXPECT_EQ(AppHost::Instance(), _host);
}

TEST_F(CommonAppHostTest, TheLogNamesEachActionWithItsLayerQueueAndService) {
    auto logger = std::make_shared<RecordingLogger>();
    // Has to come before the actions are added, because the "Add ..." lines are written at
    // registration.
    _builder->SetBootstrapLogger(logger);
    AppHostActionExtensions::AddRunAction(*_builder, "Audio Service", Record("Play"));
    // The value 7 is printed as a number where CommonServices is printed by name. The layer also
    // runs after CommonServices, so Odd follows Play although it is a configure action.
    AppHostActionExtensions::AddConfigureAction(*_builder, static_cast<AppHostLayer>(7),
                                                Record("Odd"));
    // The builder has started the log already, before any host is built.
    EXPECT_TRUE(logger->running);

    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    // Odd was added without a service, and its line leaves out the service part instead of showing
    // an empty one.
    EXPECT_THAT(logger->lines,
                ElementsAre("Add run action Tests.Play", "Add configure action Tests.Odd",
                            "= AppHost Running Started", "== Run native app host",
                            "== Execute action Tests.Play [Layer: CommonServices, Queue: Main, "
                            "Service = Audio Service]",
                            "== Execute action Tests.Odd [Layer: 7, Queue: Main]",
                            "== Broadcast app launch event", "= AppHost Running Complete"));
    EXPECT_THAT(logger->stops, ElementsAre(true));
    EXPECT_NE(BootstrapLoggerExtensions::GetReport<ApplicationHost::BootstrapTimeReport>(*logger),
              nullptr);
}

TEST_F(CommonAppHostTest, AFailingActionEndsTheStartUp) {
    auto logger = std::make_shared<RecordingLogger>();
    _builder->SetBootstrapLogger(logger);
    _builder->SetApplicationSplash(std::make_shared<RecordingSplash>(_log));
    // Without this listener the log could not show that the launch events are missing after a
    // failure.
    ListenToLifecycle();
    AppHostActionExtensions::AddRunAction(*_builder, Record("A"));
    AppHostActionExtensions::AddRunAction(
        *_builder, AppHostAction::Callback("Tests.Fail", [](IAppHost&) {
            throw Runtime::InvalidOperationException("Service failed.");
        }));
    AppHostActionExtensions::AddRunAction(*_builder, Record("never"));
    AppHostActionExtensions::AddRunAction(*_builder, AppHostLayer::Application,
                                          Record("never either"));

    Runtime::Task<> run = Run();
    ASSERT_TRUE(run.IsFaulted());
    // The task keeps the original exception type and rethrows it when the result is read.
    EXPECT_THROW(run.Result(), Runtime::InvalidOperationException);
    // Neither the rest of the same layer nor the lower layer runs. There is no "hide splash" and
    // no lifecycle event either, so a failed start leaves the splash showing.
    EXPECT_THAT(_log, ElementsAre("show splash", "A"));
    EXPECT_THAT(logger->stops, ElementsAre(false));
    // The logger is given the exception the action threw, not a wrapper with another message.
    EXPECT_EQ(Runtime::ExceptionMessage(logger->failure), "Service failed.");
}

// The token is checked between actions; a synchronous action that is already running is not
// interrupted.
TEST_F(CommonAppHostTest, CancellationIsObservedBetweenActions) {
    Runtime::CancellationTokenSource source;
    auto logger = std::make_shared<RecordingLogger>();
    _builder->SetBootstrapLogger(logger);
    AppHostActionExtensions::AddRunAction(*_builder,
                                          AppHostAction::Callback("Tests.Cancel", [&](IAppHost&) {
                                              // Cancelling inside the action makes the moment
                                              // exact: the next line still runs, and the following
                                              // action does not start.
                                              source.Cancel();
                                              _log.push_back("cancelling action completes");
                                          }));
    AppHostActionExtensions::AddRunAction(*_builder, Record("never"));

    Runtime::Task<> run = Run(source.Token());
    // The run ends as canceled and not as faulted, yet the log is stopped as unsuccessful, as it
    // is after a failure.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_THAT(_log, ElementsAre("cancelling action completes"));
    EXPECT_THAT(logger->stops, ElementsAre(false));
}

// One service has a run action in Core and a configure action in Application, with another service
// in between. Its two waits must still add up in one entry: 500 + 500 = 1000 ms.
TEST_F(CommonAppHostTest, AServicesActionsAddUpToOneServiceTime) {
    auto logger = std::make_shared<RecordingLogger>();
    _builder->SetBootstrapLogger(logger);
    auto halfSecond = [](IAppHost&, Runtime::CancellationToken token) {
        return Runtime::Delay(500, token);
    };
    AppHostActionAsyncExtensions::AddRunAction(*_builder, AppHostLayer::Core, "Audio",
                                               {"Tests.Wait", halfSecond});
    AppHostActionAsyncExtensions::AddConfigureAction(*_builder, AppHostLayer::Application, "Audio",
                                                     {"Tests.Wait", halfSecond});
    AppHostActionExtensions::AddRunAction(*_builder, AppHostLayer::Environment, "Other",
                                          Record("quick"));

    // Both waits have to finish within the 100 frames that Run allows.
    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    auto report =
        BootstrapLoggerExtensions::GetReport<ApplicationHost::BootstrapTimeReport>(*logger);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->Services().has_value());
    const auto& services = *report->Services();
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[0].first, "Audio");
    // The lower bound needs both waits. The upper bound leaves room for waits that end on a frame
    // boundary, but not for another 500 ms.
    EXPECT_GE(services[0].second.TotalMilliseconds(), 1000);
    EXPECT_LT(services[0].second.TotalMilliseconds(), 1500);
    EXPECT_EQ(services[1].first, "Other");
    // This action waits for nothing, so its entry must not pick up time from the service that ran
    // before it.
    EXPECT_EQ(services[1].second.TotalMilliseconds(), 0);
}

TEST_F(CommonAppHostTest, ModulesAreToldApartByIdentity) {
    auto module = std::make_shared<CountingModule>();
    _builder->AddModule(module);
    // A second object of the same type is accepted: the check compares objects, although the error
    // message names the type.
    _builder->AddModule(std::make_shared<CountingModule>());
    try {
        _builder->AddModule(module);
        // Reached only if the duplicate was accepted; FAIL then ends the test.
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Module 'Halden.Tests.CountingModule' already exists.");
    }
    _builder->AddModule(module, AddModuleOptions::AllowMultiple);
    // The first add and the AllowMultiple add count; the refused one did not attach the module.
    EXPECT_EQ(module->attached, 2);

    _builder->Build();
    // After Build the same object is accepted again without the option, so the duplicate check
    // covers only modules added since the last Build.
    _builder->AddModule(module);
    EXPECT_EQ(module->attached, 3);
}

TEST_F(CommonAppHostTest, ASecondLoggerCancelsTheFirstAndASecondMonitorIsRefused) {
    auto first = std::make_shared<RecordingLogger>();
    auto second = std::make_shared<RecordingLogger>();
    // The second logger replaces the first, which is stopped as failed with a cancellation
    // exception and so does not stay running with no owner to stop it.
    _builder->SetBootstrapLogger(first).SetBootstrapLogger(second);
    EXPECT_THAT(first->stops, ElementsAre(false));
    EXPECT_EQ(Runtime::ExceptionMessage(first->failure), "Logger canceled.");
    EXPECT_EQ(Runtime::ExceptionTypeName(first->failure), "System.OperationCanceledException");
    EXPECT_TRUE(second->running);

    // Monitors follow the opposite rule to loggers: the first one stays and setting another
    // throws.
    _builder->SetBootstrapProgessMonitor(std::make_shared<RecordingMonitor>());
    try {
        _builder->SetBootstrapProgessMonitor(std::make_shared<RecordingMonitor>());
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Progress monitor is already defined.");
    }
}

TEST_F(CommonAppHostTest, OneHostIsAttachedAndRegisteredAsIAppHost) {
    // Relies on no host being attached when the test begins.
    EXPECT_THROW(AppHost::ServiceContainer(), Runtime::InvalidOperationException);
    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    // Addresses are compared, so this must be the same container and not an equal one.
    EXPECT_EQ(&AppHost::ServiceContainer(), &_host->ServiceContainer());
    EXPECT_EQ(Ioc::GetService<IAppHost>(AppHost::ServiceContainer()), _host);
    // Attaching the host that is already attached is accepted; an exception here would fail the
    // test.
    AppHost::AttachAppHost(_host);

    // Building a second host is allowed; the refusal comes when it is attached.
    auto other = AppHost::CreateDefault()->Build();
    try {
        AppHost::AttachAppHost(other);
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Another application host is already attached.");
    }
    // The refused attach leaves the first host in place.
    EXPECT_EQ(AppHost::Instance(), _host);

    // The host's container refers to it without owning it: once detached and released, the
    // host is gone with its container.
    std::weak_ptr<IAppHost> released = _host;
    Runtime::ResetProcessState();  // detaches the host
    _host.reset();
    // The builder is still alive at this point, so the check also shows that it holds no owning
    // reference to the host.
    EXPECT_TRUE(released.expired());
}

TEST_F(CommonAppHostTest, AFailedRunWritesTheBootstrapLogAsOneErrorEntry) {
    Runtime::ConsoleCapture console;
    // The logger's default mode collects lines until Stop, which is why the whole run gives a
    // single console entry.
    _builder->SetBootstrapLogger(std::make_shared<CommonBootstrapLogger>());
    AppHostActionExtensions::AddRunAction(
        *_builder, "Broken Service", AppHostAction::Callback("Tests.Fail", [](IAppHost&) {
            throw Runtime::InvalidOperationException("Service failed.");
        }));

    Runtime::Task<> run = Run();
    EXPECT_EQ(Runtime::ExceptionMessage(run.Exception()), "Service failed.");
    // One entry also means that the failure is not reported a second time beside the log.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("== Execute action Tests.Fail"));
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("Service failed."));
}

TEST_F(CommonAppHostTest, RunStartsTheHostAndLaunchesOnlyAfterASuccess) {
    AppHostActionExtensions::AddRunAction(*_builder, Record("service"));
    AppHostBuilderExtensions::Run(*_builder, [this](IAppHost&) { _log.push_back("launched"); });
    // Checked without stepping a frame, since the one action is synchronous and the launch
    // callback has run by the time Run returns.
    EXPECT_THAT(_log, ElementsAre("service", "launched"));

    // The first host is attached and a second could not be attached beside it, so the process
    // state has to be restarted before another host runs.
    Restart();
    Runtime::ConsoleCapture console;
    auto failing = AppHost::CreateDefault();
    AppHostActionExtensions::AddRunAction(
        *failing, AppHostAction::Callback("Tests.Fail", [](IAppHost&) {
            throw Runtime::InvalidOperationException("Service failed.");
        }));
    AppHostBuilderExtensions::Run(*failing,
                                  [this](IAppHost&) { _log.push_back("launched again"); });
    // Gives anything still pending a frame to run before checking that the launch callback stayed
    // silent.
    StepFrame();
    EXPECT_THAT(_log, ElementsAre("service", "launched"));
    ASSERT_EQ(console.Entries().size(), 1u);
    // No bootstrap logger is set here, so the failure appears as an exception entry and not as the
    // error summary a CommonBootstrapLogger writes.
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("Service failed."));
}

// Makes the scene "Island" known to the application without loading it. The tests that load it by
// hand step three frames before they rely on it.
class SceneLoadingTest : public CommonAppHostTest {
protected:
    SceneLoadingTest() {
        Engine::SceneManager::AddSceneToApplication(
            "Island",
            [](Engine::Scene scene) { Engine::SceneObject::Create("Island root", scene); }, 3);
    }
};

TEST_F(SceneLoadingTest, ALoadedSceneIsTheLastStepOfItsLayer) {
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Island");
    // The load takes more than one frame, so seeing the scene as loaded here proves that the host
    // waited for it before this action.
    AppHostActionExtensions::AddRunAction(
        *_builder, AppHostLayer::Application,
        AppHostAction::Callback("Tests.After", [this](IAppHost&) {
            _log.push_back(Engine::SceneManager::GetSceneByName("Island").IsLoaded()
                               ? "loaded"
                               : "not loaded");
        }));

    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    EXPECT_THAT(_log, ElementsAre("loaded"));
    // The starting scene and Island: the load adds a scene and does not replace the current one.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);
}

TEST_F(SceneLoadingTest, AnAlreadyLoadedSceneIsNotLoadedTwice) {
    Runtime::ConsoleCapture console;
    Engine::SceneManager::LoadSceneAsync("Island", Engine::LoadSceneMode::Additive);
    // The scene has to be fully loaded before the run, or the host would not meet an already
    // loaded scene.
    StepFrames(3);
    // A plain call loads nothing once a second scene is open, as the last test of this fixture
    // shows. The warning below shows that this call, given true, got as far as looking at the
    // scene.
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Island", true);

    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
    EXPECT_EQ(console.Entries()[0].message, "Scene 'Island' is already loaded.");
}

TEST_F(SceneLoadingTest, CancellingWhileASceneLoadsFailsTheActionAtTheNextFrame) {
    Runtime::CancellationTokenSource source;
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Island");
    // Built and run by hand because Run would step frames until the load had finished, leaving no
    // moment to cancel.
    _host = _builder->Build();
    Runtime::Task<> run = _host->RunAsync(source.Token());
    StepFrame();
    EXPECT_FALSE(run.IsCompleted());
    source.Cancel();
    StepFrame();
    // The cancellation is checked after one more frame, when the waiting action has had the chance
    // to notice it.
    EXPECT_TRUE(run.IsCanceled());
    StepFrame();
    // Cancelling ends the wait, not the engine's own loading: one frame later the scene is there
    // anyway.
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Island").IsLoaded());
}

TEST_F(SceneLoadingTest, AnUnknownSceneFailsTheStartUp) {
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Nowhere");
    // LoadScene itself accepts the unknown name; the error arrives through the task of the run.
    EXPECT_EQ(Runtime::ExceptionTypeName(Run().Exception()), "System.ArgumentException");
}

TEST_F(SceneLoadingTest, ScenesAreLoadedOnlyWhenTheApplicationStartedFromOneScene) {
    Engine::SceneManager::LoadSceneAsync("Island", Engine::LoadSceneMode::Additive);
    StepFrames(3);
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Island");
    ASSERT_TRUE(Engine::SceneManager::UnloadScene(Engine::SceneManager::GetSceneByName("Island")));
    // Island is unloaded by now, yet this call loads nothing either: the final count is 1. What
    // was found at the first call, with two scenes open, still holds after the unload.
    EngineLoadSceneActionExtensions::LoadScene(*_builder, "Island");

    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
}

}  // namespace
}  // namespace Halden
