#pragma once

// A task completed by hand: the bridge from callbacks, timers and other threads' results
// (posted to the main thread) to code that awaits a Task. Copies share the one task.
//
// The Set* operations throw InvalidOperationException when the task has already completed; the
// TrySet* forms return false instead. Completing schedules the task's awaiting coroutines on the
// main-thread context; none of them runs inside the call.

#include <exception>
#include <utility>

#include "platform/runtime/task.h"

namespace Runtime {

namespace Detail {

template <class T>
class TaskCompletionSourceBase {
public:
    Runtime::Task<T> Task() const noexcept { return _task; }

    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) {
            ThrowAlreadyCompleted();
        }
    }

    bool TrySetException(std::exception_ptr error) {
        RequireError(error);
        return State().TryComplete(TaskStatus::Faulted, std::move(error));
    }

    void SetCanceled() {
        if (!TrySetCanceled()) {
            ThrowAlreadyCompleted();
        }
    }

    bool TrySetCanceled() { return State().TryComplete(TaskStatus::Canceled); }

protected:
    TaskCompletionSourceBase() : _task(TaskAccess::Adopt<T>(new StandaloneTaskState<T>())) {}

    TaskState<T>& State() const { return TaskAccess::State(_task); }

private:
    Runtime::Task<T> _task;
};

}  // namespace Detail

template <class T = void>
class TaskCompletionSource : public Detail::TaskCompletionSourceBase<T> {
public:
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    bool TrySetResult(T value) {
        Detail::TaskState<T>& state = this->State();
        if (state.IsCompleted()) {
            return false;
        }
        state.SetValue(std::move(value));
        return state.TryComplete(TaskStatus::RanToCompletion);
    }
};

template <>
class TaskCompletionSource<void> : public Detail::TaskCompletionSourceBase<void> {
public:
    void SetResult() {
        if (!TrySetResult()) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    bool TrySetResult() { return State().TryComplete(TaskStatus::RanToCompletion); }
};

}  // namespace Runtime
