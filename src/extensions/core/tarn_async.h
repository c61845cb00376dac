#pragma once

// Bridges between tasks, routines and callbacks. A task's failure never escapes through the
// callback forms: the callback hears false (and the default value) for a faulted or cancelled
// task, and the failure counts as observed.

#include <functional>
#include <utility>

#include "platform/engine/routine.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Tarn {

class Async {
public:
    Async() = delete;

    // A routine (to start on a behaviour) that waits a frame at a time until the task has
    // finished, then calls callback(true, result), or callback(false, T{}) for a task that
    // faulted or was cancelled. A missing callback is skipped. For a finished task the callback
    // runs in the routine's first step, inside the call that starts it.
    template <class T>
    static Engine::Routine ToRoutine(Runtime::Task<T> task, std::function<void(bool, T)> callback) {
        while (!task.IsCompleted()) {
            co_yield nullptr;
        }
        if (task.IsCompletedSuccessfully()) {
            if (callback) {
                callback(true, task.Result());
            }
        } else {
            (void)task.Exception();
            if (callback) {
                callback(false, T{});
            }
        }
    }

    // Completes once condition() is true: tested at once, then after each delay of
    // `delayMilliseconds`. Cancelled when the token is cancelled during a delay; faulted when
    // the condition throws.
    static Runtime::Task<> WaitForCondition(std::function<bool()> condition,
                                            int delayMilliseconds = 100,
                                            Runtime::CancellationToken cancellationToken = {});

    // Waits for the task without the caller waiting, then calls callback(true) when it completed
    // successfully, callback(false) when it faulted or was cancelled.
    static void Synchronize(Runtime::Task<> task, std::function<void(bool)> callback);

    template <class T>
    static void Synchronize(Runtime::Task<T> task, std::function<void(bool, T)> callback) {
        (void)Await(std::move(task), std::move(callback));
    }

private:
    template <class T>
    static Runtime::Task<> Await(Runtime::Task<T> task, std::function<void(bool, T)> callback) {
        bool succeeded = true;
        T result{};
        try {
            result = co_await task;
        } catch (...) {
            succeeded = false;
        }
        if (callback) {
            callback(succeeded, succeeded ? std::move(result) : T{});
        }
    }
};

}  // namespace Tarn
