/*
 * Pumps by hand and compares the resulting log with the expected order. In the first fixture Note
 * builds work that appends a text to _log, which serves the tests of pump order, timer removal,
 * failing work and posts from other threads. The reset tests nest one coroutine in another and
 * cancel the inner wait outside a pump; FrameLocal logs when each frame ends, and two registered
 * resets log where they fall among those endings. Both fixtures switch to manual time, so due
 * times do not depend on how long a test takes.
 */
#include "platform/runtime/main_thread_context.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task.h"

namespace Runtime {
namespace {

class MainThreadContextTest : public ::testing::Test, private ScopedProcessReset {
protected:
    MainThreadContextTest() { Clock::UseManualTime(); }

    // The work holds a pointer to the fixture and its own copy of the text, so it must run while
    // the fixture lives.
    MainThreadContext::Work Note(std::string text) {
        return [this, text] {
            _log.push_back(text);
        };
    }

    std::vector<std::string> _log;
};

TEST_F(MainThreadContextTest, OnePumpRunsPostedWorkThenDueTimersThenNextFrameWaiters) {
    MainThreadContext::AddNextFrameWaiter(Note("waiter"));
    MainThreadContext::AddTimer(20, Note("timer at 20"));
    MainThreadContext::AddTimer(10, [this] {
        _log.push_back("timer at 10");
        // Already due and first in the map by due time; its sequence alone keeps it out of the
        // running pump.
        MainThreadContext::AddTimer(0, Note("timer added in the pump"));
        MainThreadContext::AddNextFrameWaiter(Note("waiter added in the pump"));
    });
    MainThreadContext::AddTimer(30, Note("timer at 30"));
    MainThreadContext::Post(Note("posted"));
    MainThreadContext::Post([] { MainThreadContext::RunPending(); });  // re-entry: no-op
    // Past 20 and short of 30, so the last timer is the one still pending at the end.
    Clock::Advance(25);

    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"posted", "timer at 10", "timer at 20", "waiter"}));
    _log.clear();
    MainThreadContext::RunPending();
    EXPECT_EQ(_log,
              (std::vector<std::string>{"timer added in the pump", "waiter added in the pump"}));
    EXPECT_EQ(MainThreadContext::PendingTimerCount(), 1u);
}

TEST_F(MainThreadContextTest, RemovedTimersNeverRunAndFailingWorkIsLogged) {
    ConsoleCapture console;
    MainThreadContext::TimerKey removed = MainThreadContext::AddTimer(0, Note("removed"));
    MainThreadContext::TimerKey later;
    // Captured by reference because the key is assigned only by the next statement; the lower
    // sequence makes this callback run first.
    MainThreadContext::AddTimer(0, [&later] { MainThreadContext::RemoveTimer(later); });
    later = MainThreadContext::AddTimer(0, Note("removed by an earlier timer"));
    MainThreadContext::TimerKey kept = MainThreadContext::AddTimer(0, Note("kept"));
    EXPECT_TRUE(MainThreadContext::RemoveTimer(removed));
    EXPECT_FALSE(MainThreadContext::RemoveTimer(removed));
    MainThreadContext::Post([] { throw FormatException("bad work"); });
    MainThreadContext::Post(Note("after the failure"));

    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"after the failure", "kept"}));
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"System.FormatException: bad work"});
    EXPECT_FALSE(MainThreadContext::RemoveTimer(kept)) << "a timer that ran is gone";
}

TEST_F(MainThreadContextTest, WorkPostedFromAnotherThreadRunsAtTheNextPump) {
    std::thread worker([this] {
        for (int i = 0; i < 100; ++i) {
            MainThreadContext::Post(Note("from worker"));
        }
    });
    // Once joined, all 100 posts are queued, so the size check after the pump is exact.
    worker.join();
    EXPECT_TRUE(_log.empty());
    MainThreadContext::RunPending();
    EXPECT_EQ(_log.size(), 100u);
}

TEST_F(MainThreadContextTest, HeldWorkFromOtherThreadsWaitsUntilItIsAdmitted) {
    // Records the calling thread as the one whose own posts are not held.
    MainThreadContext::HoldWorkFromOtherThreads(true);
    MainThreadContext::Post(Note("from the main thread"));
    std::thread([this] {
        MainThreadContext::Post(Note("first from the worker"));
        MainThreadContext::Post(Note("second from the worker"));
    }).join();

    MainThreadContext::RunPending();
    EXPECT_EQ(_log, std::vector<std::string>{"from the main thread"});
    _log.clear();
    MainThreadContext::AdmitHeldWork();
    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"first from the worker", "second from the worker"}));

    _log.clear();
    // AdmitHeldWork released what was waiting but did not end the hold, so this post is held as
    // well.
    std::thread([this] { MainThreadContext::Post(Note("held, then let go")); }).join();
    // Moves the held item to the queue before the next thread posts, which fixes the order
    // expected below.
    MainThreadContext::HoldWorkFromOtherThreads(false);
    std::thread([this] { MainThreadContext::Post(Note("no longer held")); }).join();
    MainThreadContext::RunPending();
    EXPECT_EQ(_log, (std::vector<std::string>{"held, then let go", "no longer held"}));
}

}  // namespace

namespace MainThreadContextResetTests {

// Notes when the frame that holds it goes, the way a coroutine's locals release what they hold.
struct FrameLocal {
    std::vector<std::string>* log;
    std::string name;

    ~FrameLocal() { log->push_back(name + " unwound"); }
};

// The log is taken by reference and written when the frame ends, so it must outlive the coroutine.
// Cancelling the delay throws at co_await, which is why "inner ran on" is absent from the expected
// logs.
Task<> WaitLong(CancellationToken token, std::vector<std::string>& log) {
    FrameLocal local{&log, "inner"};
    co_await Delay(60'000, token);
    log.push_back("inner ran on");
}

Task<> AwaitInner(CancellationToken token, std::vector<std::string>& log) {
    FrameLocal local{&log, "outer"};
    co_await WaitLong(token, log);
    log.push_back("outer ran on");
}

// The owner a game-layer reset lets go of, cancelling its wait, as held instances do.
struct ResetOwner {
    CancellationTokenSource source;
    std::vector<std::string> log;
};

// Null except during the one test that sets it; the two resets below do nothing while it is null.
ResetOwner*& HeldOwner() {
    static ResetOwner* owner = nullptr;
    return owner;
}

RUNTIME_PROCESS_RESET(Game, [] {
    if (HeldOwner() != nullptr) {
        HeldOwner()->log.push_back("game reset cancels");
        // No pump is running here, so the resumption is queued as posted work instead of happening
        // inside Cancel.
        HeldOwner()->source.Cancel();
    }
});
RUNTIME_PROCESS_RESET(Engine, [] {
    if (HeldOwner() != nullptr) {
        HeldOwner()->log.push_back("engine reset");
    }
});

class MainThreadContextResetTest : public ::testing::Test, private ScopedProcessReset {
protected:
    MainThreadContextResetTest() { Clock::UseManualTime(); }
};

TEST_F(MainThreadContextResetTest, ResetUnwindsCoroutinesWhoseWaitsWereCancelledOutsideAPump) {
    std::vector<std::string> log;
    CancellationTokenSource source;
    Task<> kept = AwaitInner(source.Token(), log);
    CancellationTokenSource detachedSource;
    static_cast<void>(AwaitInner(detachedSource.Token(), log));  // no handle left
    source.Cancel();
    detachedSource.Cancel();
    MainThreadContext::Post([&log] { log.push_back("posted work"); });
    EXPECT_TRUE(log.empty()) << "the continuations wait for a pump";

    ResetProcessState();
    // Each inner frame goes first; the outer ones, resumed in turn by the reset, follow.
    EXPECT_EQ(log, (std::vector<std::string>{"inner unwound", "inner unwound", "outer unwound",
                                             "outer unwound"}));
    EXPECT_TRUE(kept.IsCanceled());
    MainThreadContext::RunPending();
    EXPECT_EQ(log.size(), 4u) << "other posted work is dropped, and nothing resumes twice";
}

// The unwinding entries must lie between those of the two resets: continuations queued by the Game
// reset are resumed before the Engine reset runs.
TEST_F(MainThreadContextResetTest, WaitsCancelledByALayersResetUnwindBeforeTheLayersBelowGo) {
    ResetOwner owner;
    Task<> waiting = AwaitInner(owner.source.Token(), owner.log);
    HeldOwner() = &owner;
    ResetProcessState();
    // The owner is a local of this test, so a later reset must not find it through the pointer.
    HeldOwner() = nullptr;

    EXPECT_EQ(owner.log, (std::vector<std::string>{"game reset cancels", "inner unwound",
                                                   "outer unwound", "engine reset"}));
    EXPECT_TRUE(waiting.IsCanceled());
}

}  // namespace MainThreadContextResetTests
}  // namespace Runtime
