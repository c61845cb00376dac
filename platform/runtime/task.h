#pragma once

// Asynchronous operations as C++20 coroutines. A function returning Task<T> that uses co_await
// or co_return is a coroutine:
//
//     Runtime::Task<int> LoadCount(Runtime::CancellationToken token) {
//         co_await Runtime::Delay(100, token);
//         co_return 42;
//     }
//
// - Eager: the body runs inside the call up to its first real suspension (awaiting something
//   that has not completed yet), so a body that never suspends has completed on return.
// - Status: Running, then RanToCompletion, Faulted (an exception escaped the body) or Canceled
//   (an OperationCanceledException escaped it). Nothing escaping a body ever terminates.
// - co_await on a task that has already completed continues inline, without suspending or
//   allocating. Otherwise the awaiting coroutine is scheduled on the main-thread context when
//   the task completes (see main_thread_context.h for when that runs). Awaiting a faulted task
//   rethrows its error; awaiting a canceled one throws TaskCanceledException.
// - Handles share one reference-counted state: copies see the same operation, and any number of
//   coroutines may await it. A coroutine keeps its own state alive while it runs, so dropping
//   every handle never stops or frees a running body: a detached task finishes on its own.
// - A faulted task whose error nobody observed (by awaiting, Result(), Exception() or an
//   observer) logs that error as a console exception entry when its last reference goes.
// - Task<T> derives from Task<> (Task<void>): any task can be passed where a Task<> is taken,
//   viewing the same operation without its result.
// - A default-constructed handle refers to no operation; using it throws NullReferenceException.
//
// Tasks belong to the main thread. Work on other threads reaches them through
// MainThreadContext::Post.

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/runtime/task_state.h"

namespace Runtime {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class TaskPromise;

// Internal access to a task's state for the runtime's own building blocks.
struct TaskAccess {
    template <class T>
    static Task<T> Adopt(TaskState<T>* state) noexcept {
        return Task<T>(state);
    }

    template <class T>
    static TaskState<T>& State(const Task<T>& task) {
        return static_cast<TaskState<T>&>(task.State());
    }
};

}  // namespace Detail

template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = Detail::TaskPromise<void>;
    class Awaiter;

    Task() noexcept = default;

    Task(const Task& other) noexcept : _state(other._state) {
        if (_state != nullptr) {
            _state->AddRef();
        }
    }

    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}

    Task& operator=(const Task& other) noexcept {
        Task(other).Swap(*this);
        return *this;
    }

    Task& operator=(Task&& other) noexcept {
        Task(std::move(other)).Swap(*this);
        return *this;
    }

    ~Task() {
        if (_state != nullptr) {
            _state->Release();
        }
    }

    // Whether the handle refers to an operation.
    explicit operator bool() const noexcept { return _state != nullptr; }

    TaskStatus Status() const { return State().Status(); }

    bool IsCompleted() const { return State().IsCompleted(); }

    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }

    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The error of a faulted task, null otherwise. Reading it observes the error.
    std::exception_ptr Exception() const { return State().ObserveError(); }

    // Returns when the task ran to completion; throws its error when faulted,
    // TaskCanceledException when canceled and InvalidOperationException while still running
    // (a single-threaded program has no blocking wait).
    void Result() const { ThrowIfNotSucceeded(); }

    // Schedules `continuation` on the main-thread context once the task completes (at once when
    // it already has). The building block of awaiters.
    void OnCompleted(std::coroutine_handle<> continuation) const {
        State().AddContinuation(continuation);
    }

    Awaiter operator co_await() const&;
    Awaiter operator co_await() &&;

    // Same operation.
    friend bool operator==(const Task& left, const Task& right) noexcept {
        return left._state == right._state;
    }

    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

protected:
    friend struct Detail::TaskAccess;

    explicit Task(Detail::TaskStateBase* state) noexcept : _state(state) { _state->AddRef(); }

    Detail::TaskStateBase& State() const {
        if (_state == nullptr) {
            ThrowEmpty();
        }
        return *_state;
    }

    void ThrowIfNotSucceeded() const {
        if (State().Status() != TaskStatus::RanToCompletion) {
            ThrowFailure();
        }
    }

    void Swap(Task& other) noexcept { std::swap(_state, other._state); }

    Detail::TaskStateBase* _state = nullptr;

private:
    [[noreturn]] static void ThrowEmpty();
    [[noreturn]] void ThrowFailure() const;
};

class Task<void>::Awaiter {
public:
    explicit Awaiter(Task task) noexcept : _task(std::move(task)) {}

    bool await_ready() const noexcept { return _task._state->IsCompleted(); }

    void await_suspend(std::coroutine_handle<> continuation) const {
        _task.OnCompleted(continuation);
    }

    void await_resume() const { _task.ThrowIfNotSucceeded(); }

private:
    Task _task;
};

inline Task<void>::Awaiter Task<void>::operator co_await() const& {
    State();
    return Awaiter(*this);
}

inline Task<void>::Awaiter Task<void>::operator co_await() && {
    State();
    return Awaiter(std::move(*this));
}

template <class T>
class [[nodiscard]] Task : public Task<void> {
public:
    using promise_type = Detail::TaskPromise<T>;
    class Awaiter;

    Task() noexcept = default;

    // The result of a task that ran to completion, valid while a handle to the task lives;
    // throws as Task<>::Result() otherwise.
    const T& Result() const& {
        ThrowIfNotSucceeded();
        return TypedState().Value();
    }

    // A temporary task is the last handle: its result would dangle. Keep the task in a variable.
    const T& Result() const&& = delete;

    Awaiter operator co_await() const& {
        State();
        return Awaiter(*this);
    }

    Awaiter operator co_await() && {
        State();
        return Awaiter(std::move(*this));
    }

    static Task FromResult(T value) {
        auto* state = new Detail::StandaloneTaskState<T>();
        Task task(state);
        state->SetValue(std::move(value));
        state->TryComplete(TaskStatus::RanToCompletion);
        return task;
    }

    static Task FromException(std::exception_ptr error) {
        Detail::RequireError(error);
        auto* state = new Detail::StandaloneTaskState<T>();
        Task task(state);
        state->TryComplete(TaskStatus::Faulted, std::move(error));
        return task;
    }

    static Task FromCanceled() {
        auto* state = new Detail::StandaloneTaskState<T>();
        Task task(state);
        state->TryComplete(TaskStatus::Canceled);
        return task;
    }

private:
    friend struct Detail::TaskAccess;

    explicit Task(Detail::TaskState<T>* state) noexcept : Task<void>(state) {}

    Detail::TaskState<T>& TypedState() const { return static_cast<Detail::TaskState<T>&>(State()); }
};

template <class T>
class Task<T>::Awaiter {
public:
    explicit Awaiter(Task task) noexcept : _task(std::move(task)) {}

    bool await_ready() const noexcept { return _task._state->IsCompleted(); }

    void await_suspend(std::coroutine_handle<> continuation) const {
        _task.OnCompleted(continuation);
    }

    T await_resume() {
        _task.ThrowIfNotSucceeded();
        T& value = _task.TypedState().Value();
        // A result that only this awaiter can still reach is moved out instead of copied.
        if (_task._state->IsUniquelyReferenced()) {
            return std::move(value);
        }
        return value;
    }

private:
    Task _task;
};

// Waits until a task completes in any way. Never throws and does not observe the task's error.
class CompletionAwaiter {
public:
    explicit CompletionAwaiter(Task<> task) noexcept : _task(std::move(task)) {}

    bool await_ready() const { return _task.IsCompleted(); }

    void await_suspend(std::coroutine_handle<> continuation) const {
        _task.OnCompleted(continuation);
    }

    void await_resume() const noexcept {}

private:
    Task<> _task;
};

namespace Detail {

template <class Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<Promise> self) noexcept { self.promise().Finish(); }

    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase : public TaskState<T> {
public:
    TaskPromiseBase() noexcept : TaskState<T>(1) {}

    std::suspend_never initial_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept { _error = std::current_exception(); }

protected:
    // Runs at the final suspension, after the body's locals are gone: completes the task and
    // drops the coroutine's own reference, which frees the frame when no handle is left.
    void Finish() noexcept {
        if (_error) {
            CompleteFromError(*this, std::move(_error));
        } else {
            this->TryComplete(TaskStatus::RanToCompletion);
        }
        this->Release();
    }

private:
    std::exception_ptr _error;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object() noexcept { return TaskAccess::Adopt<T>(this); }

    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }

    void return_value(T value) { this->SetValue(std::move(value)); }

private:
    friend struct FinalAwaiter<TaskPromise>;

    void Destroy() noexcept override {
        std::coroutine_handle<TaskPromise>::from_promise(*this).destroy();
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    Task<> get_return_object() noexcept { return TaskAccess::Adopt<void>(this); }

    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }

    void return_void() const noexcept {}

private:
    friend struct FinalAwaiter<TaskPromise>;

    void Destroy() noexcept override {
        std::coroutine_handle<TaskPromise>::from_promise(*this).destroy();
    }
};

}  // namespace Detail
}  // namespace Runtime
