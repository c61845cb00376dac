/*
 * Runs each piece of work on a detached thread of its own and counts the running ones under a
 * mutex. Start raises the count, the worker lowers it once the work is destroyed, and a process
 * reset blocks until it is zero.
 */
#include "platform/runtime/task_pool.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/runtime/exception.h"
#include "platform/runtime/pending_work.h"
#include "platform/runtime/process_resets.h"

namespace Runtime::TaskPool {

namespace {

// The workers still running, so that a reset never leaves one behind.
struct Running {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

Running& TheRunning() {
    static Running running;
    return running;
}

void WaitForIdle() {
    Running& running = TheRunning();
    std::unique_lock lock(running.mutex);
    running.idle.wait(lock, [&] { return running.count == 0; });
}

RUNTIME_PROCESS_RESET(Runtime, [] { WaitForIdle(); });

}  // namespace

void ThrowIfCancelled(const CancelFlag& flag) {
    if (flag.load()) {
        throw OperationCanceledException("The operation was canceled.");
    }
}

namespace Detail {

void Start(std::function<void()> work) {
    Running& running = TheRunning();
    {
        std::lock_guard lock(running.mutex);
        // Counted before the thread exists, so a reset right after Start already waits for it.
        ++running.count;
    }
    std::thread([work = std::move(work), pending = std::make_unique<PendingWork>()]() mutable {
        work();
        pending->Done();
        // Destroys the work's captures before the count falls, so a waiting reset does not return
        // while they still live.
        work = nullptr;
        Running& done = TheRunning();
        std::lock_guard lock(done.mutex);
        --done.count;
        done.idle.notify_all();
    }).detach();
}

}  // namespace Detail

}  // namespace Runtime::TaskPool
