#include "host/app_host/app_lifecycle_dispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_host/app_lifecycle_handler.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::ApplicationHost {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = AppLifecycleState;
using Log = std::vector<std::string>;

// A handler that writes "<tag><state>" for each transition it hears.
std::shared_ptr<AppLifecycleHandler> Recording(Log& log, const std::string& tag = "") {
    auto write = [&log, tag](const char* state) {
        return [&log, tag, state] {
            log.push_back(tag + state);
        };
    };
    return std::make_shared<AppLifecycleHandler>(write("Launch"), write("EnterForeground"),
                                                 write("BecomeActive"), write("ResignActive"),
                                                 write("EnterBackground"), write("Exit"));
}

// Brings a fresh dispatcher to `state` by requests that reach it.
void Reach(AppLifecycleDispatcher& dispatcher, State state) {
    switch (state) {
    case State::ResignActive:
        dispatcher.SetState(State::BecomeActive, false);
        break;
    case State::EnterBackground:
        dispatcher.SetState(State::EnterForeground, false);
        break;
    case State::Exit:
        dispatcher.SetState(State::Launch, false);
        break;
    default:
        break;
    }
    dispatcher.SetState(state, false);
    ASSERT_EQ(dispatcher.State(), state);
}

TEST(AppLifecycleDispatcherTest, EveryRequestWalksTheTransitionTable) {
    const std::vector<std::string> E{"error"};
    const std::string L = "Launch", F = "EnterForeground", B = "BecomeActive", R = "ResignActive",
                      G = "EnterBackground", X = "Exit";
    // Rows: current state; columns: requested state, both None..Exit; cells: states broadcast.
    const std::vector<std::vector<std::vector<std::string>>> table = {
        {{}, {L}, {L, F}, {L, F, B}, {L, F}, {L}, {}},
        {E, {}, {F}, {F, B}, {F}, {}, {X}},
        {E, E, {}, {B}, {}, {G}, {G, X}},
        {E, E, {R, G, F}, {}, {R}, {R, G}, {R, G, X}},
        {E, E, {G, F}, {B}, {}, {G}, {G, X}},
        {E, E, {F}, {F, B}, {}, {}, {X}},
        {E, E, E, E, E, E, {}},
    };
    for (int current = 0; current < 7; ++current) {
        for (int requested = 0; requested < 7; ++requested) {
            SCOPED_TRACE(ToString(static_cast<State>(current)) + " -> "
                         + ToString(static_cast<State>(requested)));
            AppLifecycleDispatcher dispatcher;
            Reach(dispatcher, static_cast<State>(current));
            Log log;
            dispatcher.AddHandler(Recording(log));
            const auto& expected = table[current][requested];
            if (expected == E) {
                EXPECT_THROW(dispatcher.SetState(static_cast<State>(requested), false),
                             Runtime::InvalidOperationException);
                dispatcher.SetState(static_cast<State>(requested), true);
                EXPECT_THAT(log, IsEmpty());
                EXPECT_EQ(dispatcher.State(), static_cast<State>(current));
                continue;
            }
            dispatcher.SetState(static_cast<State>(requested), false);
            EXPECT_EQ(log, expected);
            EXPECT_EQ(ToString(dispatcher.State()),
                      expected.empty() ? ToString(static_cast<State>(current)) : expected.back());
        }
    }
}

TEST(AppLifecycleDispatcherTest, AForbiddenRequestNamesBothStates) {
    AppLifecycleDispatcher dispatcher;
    Reach(dispatcher, State::Exit);
    try {
        dispatcher.SetState(State::BecomeActive, false);
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Failed to switch state from Exit to BecomeActive");
    }
}

TEST(AppLifecycleDispatcherTest, RisesGoUpTheOrderAndFallsComeBackDown) {
    AppLifecycleDispatcher dispatcher;
    Log log;
    dispatcher.AddHandler(Recording(log, "first:"));
    dispatcher.AddHandler(Recording(log, "storage:"), -10000);
    dispatcher.AddHandler(Recording(log, "second:"));
    dispatcher.AddHandler(Recording(log, "late:"), 5);

    dispatcher.SetState(State::EnterForeground, false);
    dispatcher.SetState(State::EnterBackground, false);
    EXPECT_THAT(log, ElementsAre("storage:Launch", "first:Launch", "second:Launch", "late:Launch",
                                 "storage:EnterForeground", "first:EnterForeground",
                                 "second:EnterForeground", "late:EnterForeground",
                                 "late:EnterBackground", "second:EnterBackground",
                                 "first:EnterBackground", "storage:EnterBackground"));
}

TEST(AppLifecycleDispatcherTest, StaysSilentUntilLaunchedThenFollowsTheNativeState) {
    struct Case {
        State native;
        std::vector<std::string> expected;
    };

    const Case cases[] = {
        {State::None, {"Launch"}},
        {State::Launch, {"Launch"}},
        {State::BecomeActive, {"Launch", "EnterForeground", "BecomeActive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.native));
        AppLifecycleDispatcher dispatcher;
        Log log;
        dispatcher.AddHandler(Recording(log));
        dispatcher.SetNativeState(c.native);
        EXPECT_THAT(log, IsEmpty());
        dispatcher.SetAppHostLaunched();
        EXPECT_EQ(log, c.expected);
    }

    AppLifecycleDispatcher dispatcher;
    Log log;
    dispatcher.AddHandler(Recording(log));
    dispatcher.SetAppHostLaunched();
    dispatcher.SetNativeState(State::BecomeActive);
    dispatcher.SetNativeState(State::EnterBackground);
    EXPECT_THAT(log, ElementsAre("Launch", "EnterForeground", "BecomeActive", "ResignActive",
                                 "EnterBackground"));
}

TEST(AppLifecycleDispatcherTest, ASynchronisedHandlerIsBroughtUpToTheCurrentState) {
    struct Case {
        State state;
        std::vector<std::string> replayed;
    };

    const Case cases[] = {
        {State::Launch, {"Launch"}},
        {State::BecomeActive, {"Launch", "EnterForeground", "BecomeActive"}},
        {State::ResignActive, {"Launch", "EnterForeground"}},
        {State::EnterBackground, {"Launch"}},
        {State::Exit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        AppLifecycleDispatcher dispatcher;
        dispatcher.SetAppHostLaunched();
        Reach(dispatcher, c.state);
        Log log;
        dispatcher.AddHandler(Recording(log), 0, true);
        EXPECT_EQ(log, c.replayed);
    }

    AppLifecycleDispatcher notLaunched;
    Log log;
    notLaunched.SetState(State::BecomeActive, false);
    notLaunched.AddHandler(Recording(log), 0, true);
    EXPECT_THAT(log, IsEmpty());
}

TEST(AppLifecycleDispatcherTest, AHandlerAddedDuringABroadcastJoinsAfterIt) {
    AppLifecycleDispatcher dispatcher;
    Log log;
    auto late = Recording(log, "late:");
    dispatcher.AddHandler(std::make_shared<AppLifecycleHandler>([&] {
        dispatcher.AddHandler(late, -1);
        EXPECT_THROW(dispatcher.AddHandler(late), Runtime::ArgumentException);
    }));
    dispatcher.SetState(State::Launch, false);
    EXPECT_THAT(log, IsEmpty());
    dispatcher.SetState(State::EnterForeground, false);
    EXPECT_THAT(log, ElementsAre("late:EnterForeground"));
}

TEST(AppLifecycleDispatcherTest, AddingAHandlerTwiceFailsWithItsTypeName) {
    AppLifecycleDispatcher dispatcher;
    Log log;
    auto handler = Recording(log);
    dispatcher.AddHandler(handler);
    try {
        dispatcher.AddHandler(handler, 3);
        FAIL();
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot add the same handler multiple times (Type = "
                  "Halden.ApplicationHost.AppLifecycleHandler). (Parameter 'handler')");
    }
    dispatcher.SetState(State::Launch, false);
    EXPECT_THAT(log, ElementsAre("Launch"));
}

TEST(AppLifecycleDispatcherTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    Runtime::ConsoleCapture console;
    AppLifecycleDispatcher dispatcher;
    Log log;
    dispatcher.AddHandler(std::make_shared<AppLifecycleHandler>(
        [] { throw Runtime::InvalidOperationException("handler failed"); }));
    dispatcher.AddHandler(Recording(log));
    dispatcher.SetState(State::Launch, false);
    EXPECT_THAT(log, ElementsAre("Launch"));
    EXPECT_EQ(dispatcher.State(), State::Launch);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
}

TEST(AppLifecycleDispatcherTest, ARequestDuringABroadcastWalksAtOnce) {
    AppLifecycleDispatcher dispatcher;
    Log log;
    dispatcher.AddHandler(std::make_shared<AppLifecycleHandler>(
        [&] { dispatcher.SetState(State::EnterForeground, false); }));
    dispatcher.AddHandler(Recording(log));
    dispatcher.SetState(State::Launch, false);
    EXPECT_THAT(log, ElementsAre("EnterForeground", "Launch"));
    EXPECT_EQ(dispatcher.State(), State::EnterForeground);
}

}  // namespace
}  // namespace Halden::ApplicationHost
