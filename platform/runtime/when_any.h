#pragma once

// A task that completes when the first of the given tasks completes, with that task as its
// result (whatever that task's outcome; the result task's error is not observed by this).
// With several already completed, the first of them in the given order wins. An empty list
// throws ArgumentException.

#include <vector>

#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime {

namespace Detail {

[[noreturn]] void ThrowNoTasks();

template <class T>
Task<> CompleteWhenDone(Task<T> task, TaskCompletionSource<Task<T>> first) {
    co_await CompletionAwaiter(task);
    first.TrySetResult(task);
}

}  // namespace Detail

template <class T>
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        Detail::ThrowNoTasks();
    }
    for (const Task<T>& task : tasks) {
        if (task.IsCompleted()) {
            return Task<Task<T>>::FromResult(task);
        }
    }
    TaskCompletionSource<Task<T>> first;
    for (const Task<T>& task : tasks) {
        static_cast<void>(Detail::CompleteWhenDone(task, first));  // completes `first` on its own
    }
    return first.Task();
}

}  // namespace Runtime
