/*
 * Waits for the tasks one after another, and only then settles on a single outcome.
 */
#include "platform/runtime/when_all.h"

#include "platform/runtime/exception.h"

namespace Runtime {

// The list is taken by value so that it lives in the coroutine frame across suspensions.
Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        co_await CompletionAwaiter(task);
    }
    std::exception_ptr firstError;
    bool canceled = false;
    // The loop does not stop at the first error, so that Exception() is called on every task.
    for (const Task<>& task : tasks) {
        std::exception_ptr error = task.Exception();
        if (error && !firstError) {
            firstError = error;
        }
        canceled = canceled || task.IsCanceled();
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    if (canceled) {
        throw TaskCanceledException();
    }
}

}  // namespace Runtime
