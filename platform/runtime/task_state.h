#pragma once

// The shared state behind Task<T>: status, result or error, the coroutines waiting for it and a
// reference count. A state lives in a coroutine frame (the promise of a coroutine returning a
// Task) or on its own (a completion source, FromResult). Task handles and a still-running
// coroutine each hold one reference; the last release frees the state, and with it the frame.
//
// Tasks belong to the main thread: counts are not atomic and completion schedules the waiting
// coroutines on the main-thread context.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Runtime {

enum class TaskStatus {
    Running,
    RanToCompletion,
    Faulted,
    Canceled,
};

namespace Detail {

class TaskStateBase {
public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return _status; }

    bool IsCompleted() const noexcept { return _status != TaskStatus::Running; }

    void AddRef() noexcept { ++_references; }

    void Release() noexcept {
        if (--_references == 0) {
            Destroy();
        }
    }

    bool IsUniquelyReferenced() const noexcept { return _references == 1; }

    // Moves to a final status and schedules every waiting coroutine on the main-thread context,
    // in the order they started waiting. False when already completed.
    bool TryComplete(TaskStatus status, std::exception_ptr error = nullptr);

    // The error of a faulted task (null otherwise); reading it counts as observing it.
    const std::exception_ptr& ObserveError() noexcept {
        _observed = true;
        return _error;
    }

    // Schedules `continuation` once the task completes (at once when it already has).
    void AddContinuation(std::coroutine_handle<> continuation);

protected:
    explicit TaskStateBase(int references) noexcept : _references(references) {}

    // Logs the error of a faulted task that nobody observed.
    virtual ~TaskStateBase();

    // Frees the state: deletes it, or destroys the coroutine frame that holds it.
    virtual void Destroy() noexcept = 0;

private:
    int _references;
    TaskStatus _status = TaskStatus::Running;
    bool _observed = false;
    std::exception_ptr _error;
    // The first waiter is kept inline: one awaiter per task is the common case.
    std::coroutine_handle<> _continuation;
    std::vector<std::coroutine_handle<>> _moreContinuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    T& Value() noexcept { return *_value; }

    template <class U>
    void SetValue(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

protected:
    using TaskStateBase::TaskStateBase;

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
protected:
    using TaskStateBase::TaskStateBase;
};

// A state that no coroutine runs: completed by hand (TaskCompletionSource, FromResult).
template <class T>
class StandaloneTaskState final : public TaskState<T> {
public:
    StandaloneTaskState() noexcept : TaskState<T>(0) {}

private:
    void Destroy() noexcept override { delete this; }
};

// Completes a task from an error escaping its coroutine: an OperationCanceledException makes it
// canceled, anything else faulted.
void CompleteFromError(TaskStateBase& state, std::exception_ptr error);

// Throws ArgumentNullException for parameter "exception" when `error` is null.
void RequireError(const std::exception_ptr& error);

// Throws the InvalidOperationException of a second attempt to complete a task.
[[noreturn]] void ThrowAlreadyCompleted();

}  // namespace Detail
}  // namespace Runtime
