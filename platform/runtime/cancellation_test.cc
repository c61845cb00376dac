/*
 * Drives cancellation sources, their tokens and registrations on a hand-moved clock, so delays
 * pass without waiting. Where order or count matters, callbacks append to the fixture's log, which
 * is compared after Cancel has returned. Delayed cancellation takes two steps, first moving the
 * clock and then pumping the main-thread context.
 */
#include "platform/runtime/cancellation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

class CancellationTest : public ::testing::Test, private ScopedProcessReset {
protected:
    // Time is frozen before a test body creates its sources, so a CancelAfter delay elapses only
    // through Advance.
    CancellationTest() { Clock::UseManualTime(); }

    // The widening to 64 bits comes before the multiplication, which would overflow an int from
    // 2148 ms on. The clock has to move before the pump, because the pump fires what is due at
    // that moment.
    static void AdvanceAndPump(int milliseconds) {
        Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        MainThreadContext::RunPending();
    }

    std::vector<std::string> _log;
};

TEST_F(CancellationTest, CallbacksRunInsideCancelInRegistrationOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    EXPECT_TRUE(token.CanBeCanceled());
    // The result is kept in a local because destroying it would unregister the callback before
    // Cancel runs.
    auto first = token.Register([this] { _log.push_back("first"); });
    auto removed = token.Register([this] { _log.push_back("removed"); });
    auto second = token.Register([this] { _log.push_back("second"); });
    removed.Dispose();
    {
        // The closing brace destroys this registration, so its callback is gone by the time Cancel
        // runs, just like the one disposed by hand.
        auto scoped = token.Register([this] { _log.push_back("scoped"); });
    }
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();
    EXPECT_EQ(_log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    // A second Cancel neither throws nor runs the callbacks again, so the log stays at two
    // entries.
    source.Cancel();
    EXPECT_EQ(_log.size(), 2u);

    auto late = token.Register([this] { _log.push_back("late"); });
    EXPECT_EQ(_log.back(), "late");
    try {
        token.ThrowIfCancellationRequested();
        FAIL();
    } catch (const OperationCanceledException& e) {
        EXPECT_EQ(e.Message(), "The operation was canceled.");
    }
}

TEST_F(CancellationTest, ThrowingCallbacksDoNotStopTheOthers) {
    CancellationTokenSource source;
    // The throwing callbacks stand before and after the logging one: "b" in the log shows that the
    // run goes on after an error, and "(a) (c)" shows that errors are collected in registration
    // order.
    auto a = source.Token().Register([] { throw FormatException("a"); });
    auto b = source.Token().Register([this] { _log.push_back("b"); });
    auto c = source.Token().Register([] { throw TimeoutException("c"); });
    try {
        source.Cancel();
        FAIL();
    } catch (const AggregateException& e) {
        EXPECT_EQ(e.Message(), "One or more errors occurred. (a) (c)");
    }
    EXPECT_EQ(_log, std::vector<std::string>{"b"});
}

TEST_F(CancellationTest, NoneNeverCancels) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    // Registering on a token without state is allowed; the callback is simply never run.
    auto registration = none.Register([this] { _log.push_back("never"); });
    EXPECT_TRUE(none == CancellationToken());
    CancellationTokenSource source;
    // Equality compares the state pointers: None holds null, while two tokens of one source point
    // to the same state.
    EXPECT_FALSE(none == source.Token());
    EXPECT_TRUE(source.Token() == source.Token());
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParentAndDetachesWhenDisposed) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    // None may stand among the parents and contributes nothing.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(
        a.Token(), b.Token(), CancellationToken::None());
    auto registration = linked.Token().Register([this] { _log.push_back("linked"); });
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // Cancellation flows from parent to linked source, not back or across to the other parent. The
    // checks below need `a` to be still uncancelled.
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_EQ(_log, std::vector<std::string>{"linked"});

    CancellationTokenSource preCanceled =
        CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    EXPECT_TRUE(preCanceled.IsCancellationRequested());

    CancellationTokenSource detached = CancellationTokenSource::CreateLinkedTokenSource(a.Token());
    // The token is taken before Dispose because Token() throws afterwards, while a token already
    // handed out can still be queried.
    CancellationToken detachedToken = detached.Token();
    detached.Dispose();
    a.Cancel();
    EXPECT_FALSE(detachedToken.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedTokenOutlivesItsSourceObject) {
    CancellationTokenSource parent;
    // The linked source is a temporary that dies at the end of this statement, so from then on the
    // token alone keeps the linked state alive.
    CancellationToken token =
        CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).Token();
    parent.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterFiresOnTheContextAndCanBeReplacedOrStopped) {
    CancellationTokenSource source;
    source.CancelAfter(100);
    AdvanceAndPump(60);
    source.CancelAfter(100);  // replaces: due at 160
    // The clock now stands at 120, past the first deadline of 100, so a source still uncancelled
    // proves the replacement. The next 40 reach 160 exactly.
    AdvanceAndPump(60);
    EXPECT_FALSE(source.IsCancellationRequested());
    AdvanceAndPump(40);
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource stopped;
    stopped.CancelAfter(10);
    stopped.Dispose();
    // Dispose takes the timer out of the context instead of leaving it to fire without effect.
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 0u);
    AdvanceAndPump(10);
    EXPECT_FALSE(stopped.IsCancellationRequested());

    // The delay is checked even though this source is already cancelled.
    EXPECT_THROW(source.CancelAfter(-1), ArgumentOutOfRangeException);
}

TEST_F(CancellationTest, DisposedSourceRefusesUse) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    source.Dispose();
    source.Dispose();
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_THROW((void)source.Token(), ObjectDisposedException);
    // Disposing is not cancelling: tokens handed out earlier stay uncancelled.
    EXPECT_FALSE(token.IsCancellationRequested());
    try {
        source.CancelAfter(1);
        FAIL();
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.Message(), "The CancellationTokenSource has been disposed.");
    }
}

}  // namespace
}  // namespace Runtime
