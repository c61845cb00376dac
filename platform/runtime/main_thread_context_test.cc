#include "platform/runtime/main_thread_context.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

class MainThreadContextTest : public ::testing::Test, private ScopedProcessReset {
protected:
    MainThreadContextTest() { Clock::UseManualTime(); }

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
        MainThreadContext::AddTimer(0, Note("timer added in the pump"));
        MainThreadContext::AddNextFrameWaiter(Note("waiter added in the pump"));
    });
    MainThreadContext::AddTimer(30, Note("timer at 30"));
    MainThreadContext::Post(Note("posted"));
    MainThreadContext::Post([] { MainThreadContext::RunPending(); });  // re-entry: no-op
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
    worker.join();
    EXPECT_TRUE(_log.empty());
    MainThreadContext::RunPending();
    EXPECT_EQ(_log.size(), 100u);
}

}  // namespace
}  // namespace Runtime
