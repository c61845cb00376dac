/*
 * Runs posted work, due timers and next-frame waiters in pumps, with all state in one process-wide
 * ContextState. The mutex covers the posted and held queues and the holding thread's id; timers,
 * waiters and continuations are used without a lock and rely on staying on the main thread.
 * RunPending passes each item through RunAndDrain, which then resumes the continuations it
 * scheduled. Outside a pump a continuation travels as posted work instead, and a process reset
 * resumes those before it empties the queues.
 */
#include "platform/runtime/main_thread_context.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/queued_continuations.h"

namespace Runtime {

namespace {

struct ContextState {
    std::mutex postedMutex;
    std::deque<MainThreadContext::Work> posted;  // guarded by postedMutex
    // While held, other threads' work waits here for AdmitHeldWork; guarded by postedMutex.
    std::deque<MainThreadContext::Work> held;
    std::optional<std::thread::id> holdingFor;  // the main thread, while holding

    // TimerKey compares by due time and then sequence, so begin() is the earliest timer and equal
    // due times keep creation order.
    std::map<MainThreadContext::TimerKey, MainThreadContext::Work> timers;
    // Starts at 1 because sequence 0 marks a key that identifies no timer.
    std::uint64_t nextTimerSequence = 1;
    std::vector<MainThreadContext::Work> nextFrameWaiters;

    bool pumping = false;
    std::deque<std::coroutine_handle<>> continuations;  // of the running pump
};

// Never destroyed: task states released during static destruction may still remove timers.
ContextState& ContextHeld() {
    static ContextState* state = new ContextState();
    return *state;
}

// The posted work that resumes a continuation scheduled outside a pump; a reset tells it from
// other work by its type.
struct ResumeContinuation {
    std::coroutine_handle<> continuation;

    void operator()() const { continuation.resume(); }
};

void RunAndDrain(ContextState& state, MainThreadContext::Work& work) {
    try {
        work();
    } catch (...) {
        Console::LogException(std::current_exception());
    }
    while (!state.continuations.empty()) {
        std::coroutine_handle<> continuation = state.continuations.front();
        state.continuations.pop_front();
        continuation.resume();
    }
}

}  // namespace

RUNTIME_PROCESS_RESET(Runtime, [] {
    ContextState& state = ContextHeld();
    // Has to come before the clearing below, which would drop the handles and leave their
    // coroutines suspended.
    Detail::ResumeQueuedContinuations();
    {
        std::lock_guard lock(state.postedMutex);
        state.posted.clear();
        state.held.clear();
        state.holdingFor.reset();
    }
    // nextTimerSequence is left counting, so a key handed out before the reset cannot match a
    // timer added after it.
    state.timers.clear();
    state.nextFrameWaiters.clear();
    state.continuations.clear();
});

// Destroying a suspended frame instead is not sound: handles to its task may still live, and
// only the coroutine's own completion may release its reference.
void Detail::ResumeQueuedContinuations() {
    ContextState& state = ContextHeld();
    // A resumed coroutine may finish and queue the one awaiting it, so passes repeat until one
    // finds nothing.
    for (;;) {
        std::deque<std::coroutine_handle<>> queued = std::exchange(state.continuations, {});
        {
            std::lock_guard lock(state.postedMutex);
            // Copies the handle out and tells erase_if to drop the entry; work of other types
            // stays queued in its order.
            const auto take = [&queued](MainThreadContext::Work& work) {
                const auto* resume = work.target<ResumeContinuation>();
                if (resume != nullptr) {
                    queued.push_back(resume->continuation);
                }
                return resume != nullptr;
            };
            std::erase_if(state.posted, take);
            std::erase_if(state.held, take);
        }
        if (queued.empty()) {
            return;
        }
        // The lock is released by now: a resumed coroutine may reach Post, which locks the same
        // mutex.
        for (std::coroutine_handle<> continuation : queued) {
            continuation.resume();
        }
    }
}

void MainThreadContext::Post(Work work) {
    ContextState& state = ContextHeld();
    std::lock_guard lock(state.postedMutex);
    const bool held = state.holdingFor && *state.holdingFor != std::this_thread::get_id();
    (held ? state.held : state.posted).push_back(std::move(work));
}

void MainThreadContext::HoldWorkFromOtherThreads(bool hold) {
    ContextState& state = ContextHeld();
    {
        std::lock_guard lock(state.postedMutex);
        state.holdingFor = hold ? std::optional(std::this_thread::get_id()) : std::nullopt;
    }
    if (!hold) {
        AdmitHeldWork();
    }
}

void MainThreadContext::AdmitHeldWork() {
    ContextState& state = ContextHeld();
    std::lock_guard lock(state.postedMutex);
    for (Work& work : state.held) {
        state.posted.push_back(std::move(work));
    }
    state.held.clear();
}

void MainThreadContext::ScheduleContinuation(std::coroutine_handle<> continuation) {
    ContextState& state = ContextHeld();
    if (state.pumping) {
        state.continuations.push_back(continuation);
    } else {
        Post(ResumeContinuation{continuation});
    }
}

MainThreadContext::TimerKey MainThreadContext::AddTimer(std::int64_t dueMonotonicNanoseconds,
                                                        Work callback) {
    ContextState& state = ContextHeld();
    TimerKey key{dueMonotonicNanoseconds, state.nextTimerSequence++};
    state.timers.emplace(key, std::move(callback));
    return key;
}

bool MainThreadContext::RemoveTimer(TimerKey key) {
    return ContextHeld().timers.erase(key) != 0;
}

void MainThreadContext::AddNextFrameWaiter(Work work) {
    ContextHeld().nextFrameWaiters.push_back(std::move(work));
}

void MainThreadContext::RunPending() {
    ContextState& state = ContextHeld();
    if (state.pumping) {
        return;
    }
    state.pumping = true;
    const std::int64_t now = Clock::MonotonicNanoseconds();
    // Timers added from here on get this sequence or a higher one, which tells them from those
    // that existed at the start.
    const std::uint64_t firstLaterTimer = state.nextTimerSequence;
    std::vector<Work> waiters = std::exchange(state.nextFrameWaiters, {});

    std::deque<Work> posted;
    {
        std::lock_guard lock(state.postedMutex);
        // Swapping lets the work run without the lock, so it can call Post; what it posts lands in
        // the emptied queue for the next pump.
        posted.swap(state.posted);
    }
    for (Work& work : posted) {
        RunAndDrain(state, work);
    }

    // Timers may remove one another, so the next due one is looked up afresh each time.
    for (;;) {
        auto due = state.timers.begin();
        // Steps over due timers added during this pump. With now at 25, firstLaterTimer at 4 and
        // keys (0, 4), (20, 1) and (30, 3), it passes the first and stops at (20, 1).
        while (due != state.timers.end() && due->first.dueNanoseconds <= now
               && due->first.sequence >= firstLaterTimer) {
            ++due;
        }
        if (due == state.timers.end() || due->first.dueNanoseconds > now) {
            break;
        }
        Work callback = std::move(due->second);
        // Erased before the callback runs, so the callback may change the map freely, and removing
        // its own key returns false.
        state.timers.erase(due);
        RunAndDrain(state, callback);
    }

    for (Work& waiter : waiters) {
        RunAndDrain(state, waiter);
    }
    state.pumping = false;
}

std::size_t MainThreadContext::PendingTimerCount() {
    return ContextHeld().timers.size();
}

}  // namespace Runtime
