#pragma once

// Awaits a task without rethrowing its failure: the await finishes when the task finishes
// (resuming on the main-thread context when it finishes later), and reading the result observes
// the task's error instead of throwing it.

#include <coroutine>
#include <utility>

#include "platform/runtime/task.h"

namespace Halden::Threading {

class NoThrowAwaiter {
public:
    explicit NoThrowAwaiter(Runtime::Task<> task) noexcept : _task(std::move(task)) {}

    bool IsCompleted() const { return _task.IsCompleted(); }

    // Observes the task's error, if any; never throws.
    void GetResult() const { (void)_task.Exception(); }

    bool await_ready() const { return IsCompleted(); }

    void await_suspend(std::coroutine_handle<> continuation) const {
        _task.OnCompleted(continuation);
    }

    void await_resume() const { GetResult(); }

private:
    const Runtime::Task<> _task;
};

}  // namespace Halden::Threading
