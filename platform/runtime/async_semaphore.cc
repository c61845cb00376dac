/*
 * Implements the semaphore as a free count plus a queue of suspended waits. WaitAsync takes an
 * entry at once when the count is above zero and otherwise queues a waiter, which ends by a grant
 * from Release, by its timer or by its cancellation. Release hands an entry straight to the first
 * waiter without raising the count, so waiters exist only while the count is zero. Timers and
 * cancellations refer to the state weakly, so they can still end a wait after the semaphore has
 * gone.
 */
#include "platform/runtime/async_semaphore.h"

#include <list>

#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime {

namespace {

// One suspended WaitAsync. Granting, timing out and cancelling each end the other two.
struct Waiter {
    TaskCompletionSource<bool> source;
    MainThreadContext::TimerKey timer;
    CancellationTokenRegistration registration;

    // Runs before the task is completed, so neither the timer nor the token can end the same wait
    // again.
    void Finish() {
        MainThreadContext::RemoveTimer(timer);
        registration.Dispose();
    }
};

}  // namespace

struct AsyncSemaphore::State {
    int count;
    int maxCount;
    std::list<std::shared_ptr<Waiter>> waiters;

    void Remove(const std::shared_ptr<Waiter>& waiter) { waiters.remove(waiter); }
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) {
    if (maxCount <= 0) {
        throw ArgumentOutOfRangeException("maxCount");
    }
    if (initialCount < 0 || initialCount > maxCount) {
        throw ArgumentOutOfRangeException("initialCount");
    }
    _state = std::make_shared<State>(State{initialCount, maxCount, {}});
}

// Pending waiters stay pending; their timers and cancellations still end them.
AsyncSemaphore::~AsyncSemaphore() = default;

int AsyncSemaphore::CurrentCount() const {
    return _state->count;
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken cancellationToken) {
    // Without a time limit the result can only be true or a cancellation, so the bool is dropped.
    return WaitAsync(-1, std::move(cancellationToken));
}

Task<bool> AsyncSemaphore::WaitAsync(int millisecondsTimeout, CancellationToken cancellationToken) {
    if (millisecondsTimeout < -1) {
        throw ArgumentOutOfRangeException("millisecondsTimeout");
    }
    // Tested before the count, so a wait that is already cancelled never takes an entry.
    if (cancellationToken.IsCancellationRequested()) {
        return Task<bool>::FromCanceled();
    }
    if (_state->count > 0) {
        --_state->count;
        return Task<bool>::FromResult(true);
    }
    if (millisecondsTimeout == 0) {
        return Task<bool>::FromResult(false);
    }

    auto waiter = std::make_shared<Waiter>();
    _state->waiters.push_back(waiter);
    std::weak_ptr<State> weakState = _state;
    // Zero has returned above and -1 gets no timer.
    if (millisecondsTimeout > 0) {
        // The product is computed in 64 bits: 30,000 ms are 30,000,000,000 ns, beyond a 32-bit
        // int.
        waiter->timer = MainThreadContext::AddTimer(
            Clock::MonotonicNanoseconds() + std::int64_t{millisecondsTimeout} * 1'000'000,
            [weakState, waiter] {
                // Leaving the queue keeps a later Release from granting an entry to a wait that
                // has given up.
                if (std::shared_ptr<State> state = weakState.lock()) {
                    state->Remove(waiter);
                }
                waiter->Finish();
                waiter->source.TrySetResult(false);
            });
    }
    waiter->registration = cancellationToken.Register([weakState, waiter] {
        if (std::shared_ptr<State> state = weakState.lock()) {
            state->Remove(waiter);
        }
        waiter->Finish();
        waiter->source.TrySetCanceled();
    });
    return waiter->source.Task();
}

int AsyncSemaphore::Release() {
    State& state = *_state;
    if (state.count == state.maxCount) {
        throw SemaphoreFullException();
    }
    // Zero whenever a waiter is granted, as the queue fills only at a count of zero.
    const int previous = state.count;
    if (state.waiters.empty()) {
        ++state.count;
        return previous;
    }
    // The waiter is off the queue before its task completes, so code reacting to the completion
    // finds the semaphore consistent.
    std::shared_ptr<Waiter> waiter = std::move(state.waiters.front());
    state.waiters.pop_front();
    waiter->Finish();
    waiter->source.TrySetResult(true);
    return previous;
}

}  // namespace Runtime
