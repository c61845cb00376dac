/*
 * Polls a task beside a cancellation token, leaving the polled task untouched.
 */
#include "host/framework/loomwork_task_extensions.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork {

namespace {

// Both parameters are by value, so they stay alive in the coroutine while it is suspended. The
// token is read only while the task is unfinished: a completed task's outcome wins over a late
// cancellation.
Runtime::Task<> Wait(Runtime::Task<> task, Runtime::CancellationToken token) {
    while (!task.IsCompleted()) {
        token.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
    if (task.IsFaulted()) {
        throw Runtime::AggregateException(std::vector<std::exception_ptr>{task.Exception()});
    }
    if (task.IsCanceled()) {
        throw Runtime::OperationCanceledException();
    }
}

}  // namespace

Runtime::Task<> TaskExtensions::Join(Runtime::Task<> task, Runtime::CancellationToken token) {
    if (!token.CanBeCanceled()) {
        return task;
    }
    return Wait(std::move(task), std::move(token));
}

}  // namespace Loomwork
