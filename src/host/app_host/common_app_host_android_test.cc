/*
 * Checks the Android host in two ways: the listener's guards alone against a bare dispatcher, and
 * the whole host against a recorded Java bridge and simulated engine messages. The fixture's
 * handler and the game component write to one log, so the expected lists prove the order between
 * the two as well as the states. Tests that set the focus or remove the Java classes do so before
 * RunAsync, because the platform step reads both while it runs.
 */
#include "host/app_host/common_app_host_android.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_lifecycle_handler.h"
#include "host/ioc/service_container.h"
#include "platform/engine/android_java.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/main_thread_context.h"

namespace Halden::ApplicationHost {
namespace {

using ::testing::ElementsAre;
using State = AppLifecycleState;
using Log = std::vector<std::string>;

// Brings a dispatcher that is not launched to `state` without recording a native state.
void ReachState(AppLifecycleDispatcher& dispatcher, State state) {
    // Three states are entered by way of another one: ResignActive after BecomeActive,
    // EnterBackground after EnterForeground, Exit after Launch. The remaining states are set
    // directly.
    if (state == State::ResignActive) {
        dispatcher.SetState(State::BecomeActive, false);
    } else if (state == State::EnterBackground) {
        dispatcher.SetState(State::EnterForeground, false);
    } else if (state == State::Exit) {
        dispatcher.SetState(State::Launch, false);
    }
    dispatcher.SetState(state, false);
}

// Runs all 42 pairs of six calls and seven states, each with a new dispatcher so that no native
// state carries over from the pair before.
TEST(AppLifecycleListenerTest, EachCallIsGuardedByTheCurrentState) {
    // Rows: the listener's calls; columns: the current state None..Exit; 1 = accepted.
    struct Row {
        const char* method;
        State requested;
        // Indexed by the numeric value of the state, so the columns must stay in the order of the
        // enumerators: 0 is None, 3 is BecomeActive, 6 is Exit.
        int accepted[7];
    };

    const Row rows[] = {
        {"onLaunch", State::Launch, {1, 1, 1, 1, 1, 1, 1}},
        {"onEnterForeground", State::EnterForeground, {1, 1, 0, 0, 0, 1, 0}},
        {"onBecomeActive", State::BecomeActive, {1, 1, 1, 0, 1, 0, 0}},
        {"onResignActive", State::ResignActive, {1, 1, 1, 1, 0, 0, 0}},
        {"onEnterBackground", State::EnterBackground, {1, 1, 1, 1, 1, 1, 0}},
        {"onExit", State::Exit, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        for (int current = 0; current < 7; ++current) {
            SCOPED_TRACE(std::string(row.method) + " in " + ToString(static_cast<State>(current)));
            auto dispatcher = std::make_shared<AppLifecycleDispatcher>();
            ReachState(*dispatcher, static_cast<State>(current));
            CommonAppHost_Android::AppLifecycleListener listener(dispatcher);
            listener.Invoke(row.method, {});
            // A dropped call shows as None, since nothing else has recorded a native state. For
            // example onBecomeActive in column 3 has a 0, so None is expected; in column 4,
            // ResignActive, it has a 1, so BecomeActive is.
            EXPECT_EQ(dispatcher->NativeState(),
                      row.accepted[current] ? row.requested : State::None);
            // Confirms that ReachState arrived at the wanted state, and that on a dispatcher not
            // yet launched the listener's call records the native state without moving the current
            // one.
            EXPECT_EQ(dispatcher->State(), static_cast<State>(current));
        }
    }
}

// Writes the dispatcher's state when the game hears a pause or a resume.
class GameComponent : public Engine::Behaviour {
public:
    // Both arguments are kept by reference, so the log and the dispatcher must outlive the
    // component.
    GameComponent(Log& log, AppLifecycleDispatcher& dispatcher)
        : _log(log)
        , _dispatcher(dispatcher) {}

protected:
    void OnApplicationPause(bool paused) override {
        // The state is read at the moment the message arrives, which makes visible whether the
        // dispatcher moved before or after the game heard it.
        _log.push_back(std::string(paused ? "game pauses in " : "game resumes in ")
                       + ToString(_dispatcher.State()));
    }

private:
    Log& _log;
    AppLifecycleDispatcher& _dispatcher;
};

class CommonAppHostAndroidTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    CommonAppHostAndroidTest() {
        // Defined ahead of Create, whose constructor already makes the class wrapper for this
        // name; the two methods are the ones RunNativeAsync calls.
        Engine::AndroidJavaBridge::DefineClass(CommonAppHost_Android::kNativeHostClass,
                                               {"run", "addAppLifecycleListener"});
        // The parts are filled by position, in the order the builder uses. The three nulls are the
        // splash, the logger and the progress monitor; the four action collections are main
        // configure, main run, backward configure and backward run.
        _host = CommonAppHost_Android::Create({std::make_shared<Ioc::ServiceContainer>(),
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               std::make_shared<AppHostLayersCollection>(),
                                               std::make_shared<AppHostActionsCollection>(),
                                               std::make_shared<AppHostActionsCollection>(),
                                               std::make_shared<AppHostActionsCollection>(),
                                               std::make_shared<AppHostActionsCollection>(),
                                               _dispatcher,
                                               {}});
        // The inner lambda copies the pointer, which refers to a string literal, so the handlers
        // stay valid after the constructor has returned.
        auto write = [this](const char* state) {
            return [this, state] {
                _log.push_back(state);
            };
        };
        _dispatcher->AddHandler(std::make_shared<AppLifecycleHandler>(
            write("Launch"), write("EnterForeground"), write("BecomeActive"), write("ResignActive"),
            write("EnterBackground"), write("Exit")));
    }

    // Takes the first argument of the second recorded call, so it works only after the platform
    // step has run; before that, at(1) throws.
    std::shared_ptr<Engine::AndroidJavaProxy> Listener() {
        const auto& calls = Engine::AndroidJavaBridge::StaticCalls();
        return std::get<std::shared_ptr<Engine::AndroidJavaProxy>>(calls.at(1).args.at(0));
    }

    Log _log;
    // The default initializer runs before the constructor body, which passes this dispatcher to
    // the host and adds the handler to it.
    std::shared_ptr<AppLifecycleDispatcher> _dispatcher =
        std::make_shared<AppLifecycleDispatcher>();
    std::shared_ptr<CommonAppHost_Android> _host;
};

TEST_F(CommonAppHostAndroidTest, ThePlatformStepStartsTheJavaHostAndRegistersTheListener) {
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    const auto& calls = Engine::AndroidJavaBridge::StaticCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, "io.halden.foundation.apphost.AppHost");
    EXPECT_EQ(calls[0].methodName, "run");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_EQ(calls[1].methodName, "addAppLifecycleListener");
    ASSERT_EQ(calls[1].args.size(), 3u);
    EXPECT_EQ(Listener()->JavaInterface(), "io.halden.foundation.apphost.AppLifecycleListener");
    EXPECT_EQ(std::get<bool>(calls[1].args[1]), true);
    EXPECT_EQ(std::get<int>(calls[1].args[2]), 2);

    // The application had focus: the launch goes up to BecomeActive; then the Java side reports.
    Listener()->Invoke("onResignActive", {});
    // Each guard sees the state left by the call before: this one is accepted in ResignActive, and
    // the next one in EnterBackground. In BecomeActive, onEnterForeground would have been dropped.
    Listener()->Invoke("onEnterBackground", {});
    Listener()->Invoke("onEnterForeground", {});
    EXPECT_THAT(_log, ElementsAre("Launch", "EnterForeground", "BecomeActive", "ResignActive",
                                  "EnterBackground", "EnterForeground"));
}

TEST_F(CommonAppHostAndroidTest, WithoutFocusTheLaunchStopsAtLaunch) {
    // Must come before RunAsync, since InitState starts from the focus the application has at that
    // moment.
    Engine::ApplicationMessages::SendFocus(false);
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    EXPECT_THAT(_log, ElementsAre("Launch"));
}

TEST_F(CommonAppHostAndroidTest, AMissingJavaHostFailsTheRun) {
    Restart();  // a process without the Java classes
    Runtime::Task<> run = _host->RunAsync({});
    // The Java error arrives inside the returned task; RunAsync itself does not throw it.
    EXPECT_EQ(Runtime::ExceptionTypeName(run.Exception()), "Engine.AndroidJavaException");
    // Not even Launch is logged, because the Java calls come before InitState.
    EXPECT_TRUE(_log.empty());
}

TEST_F(CommonAppHostAndroidTest, AResumeIsAnnouncedBeforeTheGameHearsItAndAPauseAfter) {
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    Engine::SceneObject::Create("Game")->AddComponent<GameComponent>(_log, *_dispatcher);
    // Drops the launch entries, so the list below holds only what the three messages cause.
    _log.clear();

    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    Engine::ApplicationMessages::SendQuit();
    // The pause reaches the game while the state is still BecomeActive, and the two steps down
    // follow. On resume the two steps up come first, so the game already hears it in BecomeActive.
    // The single quit message then walks through ResignActive and EnterBackground to Exit.
    EXPECT_THAT(_log, ElementsAre("game pauses in BecomeActive", "ResignActive", "EnterBackground",
                                  "EnterForeground", "BecomeActive", "game resumes in BecomeActive",
                                  "ResignActive", "EnterBackground", "Exit"));
}

}  // namespace
}  // namespace Halden::ApplicationHost
