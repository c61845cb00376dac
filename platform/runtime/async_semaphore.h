#pragma once

// A semaphore that is waited for asynchronously: a waiting coroutine is suspended, never the
// thread (blocking the main thread would stop the frame loop). Waiters are granted in the
// order they started waiting. Main thread only.

#include <memory>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"

namespace Runtime {

class SemaphoreFullException : public SystemException {
public:
    explicit SemaphoreFullException(
        std::string message = "Adding the specified count to the semaphore would cause it to "
                              "exceed its maximum count.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(SemaphoreFullException, "System.Threading.SemaphoreFullException")
};

class AsyncSemaphore {
public:
    // Throws ArgumentOutOfRangeException unless 0 <= initialCount <= maxCount and maxCount > 0.
    AsyncSemaphore(int initialCount, int maxCount);
    ~AsyncSemaphore();

    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    int CurrentCount() const;

    // Completes once the semaphore is entered; canceled when the token is cancelled first.
    Task<> WaitAsync(CancellationToken cancellationToken = {});

    // As above, but gives up after `millisecondsTimeout` of runtime time with false (true when
    // entered). Zero only tries; -1 waits without limit; anything lower throws
    // ArgumentOutOfRangeException.
    Task<bool> WaitAsync(int millisecondsTimeout, CancellationToken cancellationToken = {});

    // Leaves the semaphore, handing it to the first waiter when there is one. Returns the count
    // before the call; throws SemaphoreFullException when the count is at its maximum.
    int Release();

private:
    struct State;

    std::shared_ptr<State> _state;
};

}  // namespace Runtime
