/*
 * Moves a task once from running to a final status and hands its waiting coroutines to the
 * main-thread context. AddContinuation and TryComplete share the waiter fields: the first fills
 * them while the task runs, the second empties them. No coroutine is resumed directly here.
 */
#include "platform/runtime/task_state.h"

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Runtime::Detail {

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) {
        Console::LogException(_error);
    }
}

bool TaskStateBase::TryComplete(TaskStatus status, std::exception_ptr error) {
    if (IsCompleted()) {
        return false;
    }
    _status = status;
    _error = std::move(error);
    // The vector is filled only after the inline slot, so an empty slot means nobody waits.
    if (_continuation) {
        MainThreadContext::ScheduleContinuation(std::exchange(_continuation, nullptr));
        for (std::coroutine_handle<> continuation : std::exchange(_moreContinuations, {})) {
            MainThreadContext::ScheduleContinuation(continuation);
        }
    }
    return true;
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    if (IsCompleted()) {
        MainThreadContext::ScheduleContinuation(continuation);
    } else if (!_continuation) {
        _continuation = continuation;
    } else {
        _moreContinuations.push_back(continuation);
    }
}

void CompleteFromError(TaskStateBase& state, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // No error is stored for a canceled task, so reading its exception gives null.
        state.TryComplete(TaskStatus::Canceled);
    } catch (...) {
        // rethrow_exception took its own copy, so the pointer is still set and can be moved.
        state.TryComplete(TaskStatus::Faulted, std::move(error));
    }
}

void RequireError(const std::exception_ptr& error) {
    if (!error) {
        throw ArgumentNullException("exception");
    }
}

void ThrowAlreadyCompleted() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
}

}  // namespace Runtime::Detail
