#pragma once

// Work that must not hold up the main thread (compressing a save, for example) runs on a worker
// thread of its own; its value or error comes back through MainThreadContext::Post, so the task
// completes, and its awaiters resume, on the main thread.
//
// Tokens belong to the main thread, so the work never reads one: it gets a flag that a
// registration on the caller's token sets, and checks it between steps
// (ThrowIfCancelled). A process reset waits for running work to finish.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime::TaskPool {

// Set once the caller's token is cancelled; read from the worker.
using CancelFlag = std::atomic<bool>;

// Throws OperationCanceledException once the flag is set.
void ThrowIfCancelled(const CancelFlag& flag);

namespace Detail {

// Starts `work` on a worker thread; `work` posts its own completion.
void Start(std::function<void()> work);

}  // namespace Detail

// Runs work(flag) on a worker thread. The work's value, or the error it threw, completes the
// task on the main thread.
template <class T>
Task<T> Run(std::function<T(const CancelFlag&)> work, CancellationToken token = {}) {
    struct Shared {
        TaskCompletionSource<T> completion;
        CancelFlag cancelled{false};
        CancellationTokenRegistration registration;
    };

    auto shared = std::make_shared<Shared>();
    shared->registration = token.Register([flag = std::weak_ptr<Shared>(shared)] {
        if (auto live = flag.lock()) {
            live->cancelled = true;
        }
    });
    if (token.IsCancellationRequested()) {
        shared->cancelled = true;
    }
    Task<T> task = shared->completion.Task();
    // The worker hands its reference on to the posted completion, so the shared state is only
    // ever released on the main thread.
    Detail::Start([shared = std::move(shared), work = std::move(work)]() mutable {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(work(shared->cancelled));
        } catch (...) {
            error = std::current_exception();
        }
        MainThreadContext::Post(
            [shared = std::move(shared), value = std::move(value), error]() mutable {
                shared->registration.Dispose();
                if (error) {
                    shared->completion.SetException(error);
                } else {
                    shared->completion.SetResult(std::move(*value));
                }
            });
    });
    return task;
}

}  // namespace Runtime::TaskPool
