/*
 * Makes tasks that are finished from the start and turns an unsuccessful status into the exception
 * a caller sees. Each factory puts a handle on a new standalone state and then completes it, so no
 * coroutine can be waiting yet.
 */
#include "platform/runtime/task.h"

#include "platform/runtime/exception.h"

namespace Runtime {

Task<> Task<>::CompletedTask() {
    // One shared completed operation: handing it out allocates nothing.
    static const Task completed = [] {
        auto* state = new Detail::StandaloneTaskState<void>();
        // The state starts with a count of zero, so this handle holds the first reference.
        Task task(state);
        state->TryComplete(TaskStatus::RanToCompletion);
        return task;
    }();
    return completed;
}

Task<> Task<>::FromException(std::exception_ptr error) {
    Detail::RequireError(error);
    auto* state = new Detail::StandaloneTaskState<void>();
    Task task(state);
    state->TryComplete(TaskStatus::Faulted, std::move(error));
    return task;
}

Task<> Task<>::FromCanceled() {
    auto* state = new Detail::StandaloneTaskState<void>();
    Task task(state);
    state->TryComplete(TaskStatus::Canceled);
    return task;
}

void Task<>::ThrowEmpty() {
    throw NullReferenceException();
}

void Task<>::ThrowFailure() const {
    switch (_state->Status()) {
    case TaskStatus::Faulted:
        // Observing here keeps the state's destructor from logging an error the caller receives.
        std::rethrow_exception(_state->ObserveError());
    case TaskStatus::Canceled:
        throw TaskCanceledException();
    default:
        throw InvalidOperationException("The task has not completed yet.");
    }
}

}  // namespace Runtime
