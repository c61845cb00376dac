/*
 * Checks both ways onto the main thread: actions that are queued and queries that are waited for.
 * The test's thread plays the main thread and pumps by hand, while a worker thread makes the
 * calls.
 */
#include "publisher/qk_thread_service.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

class QKThreadServiceTest : public ::testing::Test {
protected:
    // Claims the main-thread role before a worker starts; otherwise the worker's first call would
    // claim it and run everything in place.
    QKThreadServiceTest() { QKThreadService::Initialize(); }

    // Pumps the main thread until `worker` is done with its query.
    static void PumpUntil(const std::atomic<bool>& done) {
        // The cap ends the loop even if the worker never finishes, and the yield gives the worker
        // time to queue its next query.
        for (int pump = 0; pump < 100'000 && !done; ++pump) {
            Testing::Pump();
            std::this_thread::yield();
        }
    }

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(QKThreadServiceTest, ActionsFromAnotherThreadRunAtTheNextPumpInOrder) {
    std::vector<int> ran;
    std::thread worker([&ran] {
        QKThreadService::RunOnMainThread([&ran] { ran.push_back(1); });
        QKThreadService::RunOnMainThread([] { throw std::runtime_error("broken"); });
        QKThreadService::RunOnMainThread([&ran] { ran.push_back(3); });
    });
    // The worker has ended before the first pump, so the empty list below proves that nothing ran
    // on its thread.
    worker.join();
    EXPECT_TRUE(ran.empty());
    Testing::Pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // The throwing second action leaves one log entry and does not keep the third from running.
    ASSERT_EQ(_console.Messages().size(), 1u);
    EXPECT_TRUE(_console.Messages()[0].starts_with(
        "[QKMainThreadDispatcher] Action error: broken, stacktrace: "));

    QKThreadService::RunOnMainThread([&ran] { ran.push_back(4); });  // the main thread: at once
    EXPECT_EQ(ran.back(), 4);
}

TEST_F(QKThreadServiceTest, AQueryFromAnotherThreadWaitsForTheMainThread) {
    std::atomic<bool> done = false;
    int answer = 0;
    // Starts as true so that the false seen later can only be the default that a failed query
    // returns.
    bool failed = true;
    std::thread worker([&] {
        answer = QKThreadService::RunOnMainThreadWithResult<int>([] { return 7; });
        failed = QKThreadService::RunOnMainThreadWithResult<bool>(
            []() -> bool { throw std::runtime_error("no answer"); });
        done = true;
    });
    // Pumping has to come before the join: the worker is blocked until this thread runs its
    // queries.
    PumpUntil(done);
    worker.join();
    EXPECT_EQ(answer, 7);
    EXPECT_FALSE(failed);
    EXPECT_EQ(_console.Messages(),
              (std::vector<std::string>{"[RunOnMainThreadWithResult] exception: no answer"}));
}

}  // namespace
}  // namespace QuillKitInternal
