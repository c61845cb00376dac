/*
 * Brings work from several threads onto a single one. IsMainThread decides between running an
 * action in place and queueing it; a queued action is run by Drain, which is posted to the main
 * thread's context. RunQuery is built on the same path and adds a shared reply on which the
 * calling thread waits. The queue and the main thread's id sit behind one lock, which is never
 * held while an action runs.
 */
#include "publisher/qk_thread_service.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace QuillKitInternal {

namespace {

// The lock guards both other fields. mainThread stays empty until the first Initialize claims it.
struct Dispatcher {
    std::mutex lock;
    std::vector<std::function<void()>> queue;
    std::optional<std::thread::id> mainThread;
};

Dispatcher& CurrentDispatcher() {
    static Dispatcher dispatcher;
    return dispatcher;
}

// Dropping the id as well as the queue lets the next thread that calls Initialize become the main
// thread.
RUNTIME_PROCESS_RESET(Game, [] {
    Dispatcher& dispatcher = CurrentDispatcher();
    const std::scoped_lock locked(dispatcher.lock);
    dispatcher.queue.clear();
    dispatcher.mainThread.reset();
});

// Catches everything, so a throwing action neither ends Drain's loop nor reaches the caller of
// RunOnMainThread.
void RunLogged(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Runtime::Console::LogError("[QKMainThreadDispatcher] Action error: "
                                   + Runtime::ExceptionMessage(error)
                                   + ", stacktrace: " + Runtime::ExceptionText(error));
    }
}

// The main thread's turn: what was queued until now, outside the lock.
void Drain() {
    std::vector<std::function<void()>> actions;
    {
        Dispatcher& dispatcher = CurrentDispatcher();
        const std::scoped_lock locked(dispatcher.lock);
        // The swap empties the queue in one step. Actions may themselves call RunOnMainThread,
        // which takes this non-recursive mutex and would deadlock if it were still held.
        actions.swap(dispatcher.queue);
    }
    for (const auto& action : actions) {
        RunLogged(action);
    }
}

}  // namespace

void QKThreadService::Initialize() {
    Dispatcher& dispatcher = CurrentDispatcher();
    const std::scoped_lock locked(dispatcher.lock);
    if (!dispatcher.mainThread) {
        dispatcher.mainThread = std::this_thread::get_id();
    }
}

bool QKThreadService::IsMainThread() {
    // Asking claims the role if it is still free. Initialize releases the lock before it is taken
    // again below.
    Initialize();
    Dispatcher& dispatcher = CurrentDispatcher();
    const std::scoped_lock locked(dispatcher.lock);
    return dispatcher.mainThread == std::this_thread::get_id();
}

void QKThreadService::RunOnMainThread(std::function<void()> action) {
    if (IsMainThread()) {
        RunLogged(action);
        return;
    }
    Dispatcher& dispatcher = CurrentDispatcher();
    bool first = false;
    {
        const std::scoped_lock locked(dispatcher.lock);
        // Only the push that finds the queue empty posts a Drain. Three actions queued before a
        // pump cause one post, and that Drain runs all three; a push after the swap posts again.
        first = dispatcher.queue.empty();
        dispatcher.queue.push_back(std::move(action));
    }
    if (first) {
        Runtime::MainThreadContext::Post(&Drain);
    }
}

bool QKThreadService::RunQuery(std::function<void()> query) {
    const auto run = [&query]() -> std::optional<std::string> {
        try {
            query();
            return std::nullopt;
        } catch (...) {
            return Runtime::ExceptionMessage(std::current_exception());
        }
    };
    // Waiting here would block the very thread that has to answer, so the query runs directly.
    if (IsMainThread()) {
        if (std::optional<std::string> error = run()) {
            Runtime::Console::LogError("[RunOnMainThreadWithResult] exception: " + *error);
            return false;
        }
        return true;
    }

    // Shared with the posted query, which may run after this thread stopped waiting.
    struct Reply {
        std::mutex lock;
        std::condition_variable done;
        bool answered = false;
        std::optional<std::string> error;
    };

    auto reply = std::make_shared<Reply>();
    RunOnMainThread([reply, query = std::move(query)] {
        std::optional<std::string> error;
        try {
            query();
        } catch (...) {
            // Caught here so that the failure reaches the waiting thread through the reply instead
            // of being logged by RunLogged.
            error = Runtime::ExceptionMessage(std::current_exception());
        }
        const std::scoped_lock locked(reply->lock);
        // Set under the lock after the query has finished, so a waiter that sees it true also sees
        // the query's result and error.
        reply->answered = true;
        reply->error = std::move(error);
        reply->done.notify_all();
    });
    std::unique_lock locked(reply->lock);
    // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
    if (!reply->done.wait_for(locked, std::chrono::duration<double>(kQueryTimeoutSeconds),
                              [&reply] { return reply->answered; })) {
        Runtime::Console::LogError(
            "[RunOnMainThreadWithResult] exception: the main thread did not run the query within "
            "5 seconds.");
        // The query stays queued and may still run later, so whatever it captures must stay valid
        // beyond this return.
        return false;
    }
    if (reply->error) {
        Runtime::Console::LogError("[RunOnMainThreadWithResult] exception: " + *reply->error);
        return false;
    }
    return true;
}

}  // namespace QuillKitInternal
