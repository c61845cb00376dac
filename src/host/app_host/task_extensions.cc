/*
 * Observes tasks that nobody awaits and runs code after a task ends. Forget starts a coroutine
 * that waits through NoThrowAwaiter and then logs by the options, while the continuations go
 * through RunContinuation, which puts off the action even for a finished task. The default options
 * are one process-wide value that the process reset puts back.
 */
#include "host/app_host/task_extensions.h"

#include "host/app_host/no_throw_awaiter.h"
#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/yield.h"

namespace Halden::Threading {

namespace {

constexpr ForgetOptions kStartupDefault = ForgetOptions::LogFaultedInEditor;

ForgetOptions& DefaultOptions() {
    static ForgetOptions options = kStartupDefault;
    return options;
}

void LogTaskStatus(const Runtime::Task<>& task, ForgetOptions options) {
    // Read once the task has ended, so the editor state at that moment picks the flag, not the
    // state when Forget was called.
    const bool editor = Engine::Application::IsEditor();
    if (task.IsFaulted()) {
        if (Runtime::HasFlag(options, editor ? ForgetOptions::LogFaultedInEditor
                                             : ForgetOptions::LogFaultedInRuntime)) {
            Runtime::Console::LogException(task.Exception());
        }
    } else if (task.IsCanceled()) {
        if (Runtime::HasFlag(options, editor ? ForgetOptions::LogCanceledInEditor
                                             : ForgetOptions::LogCanceledInRuntime)) {
            Runtime::Console::LogError("Task canceled.");
        }
    } else if (Runtime::HasFlag(options, editor ? ForgetOptions::LogSucceededInEditor
                                                : ForgetOptions::LogSucceededInRuntime)) {
        Runtime::Console::Log("Task successfully compleleted.");
    }
}

Runtime::Task<> ObserveForgotten(Runtime::Task<> task, ForgetOptions options) {
    // The awaiter gets its own copy of the task, so the original can still be inspected below.
    // Resuming observes the error even when the options log nothing.
    co_await NoThrowAwaiter(task);
    LogTaskStatus(task, options);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
Runtime::Task<> RunContinuation(Runtime::Task<> task,
                                std::function<void(const Runtime::Task<>&)> continuationAction) {
    if (task.IsCompleted()) {
        // Without this yield, the action for a finished task would run inside the caller's own
        // call.
        co_await Runtime::Yield();
    } else {
        co_await Runtime::CompletionAwaiter(task);
    }
    continuationAction(task);
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { DefaultOptions() = kStartupDefault; });

ForgetOptions TaskExtensions::DefaultForgetOptions() {
    return DefaultOptions();
}

void TaskExtensions::SetDefaultForgetOptions(ForgetOptions options) {
    DefaultOptions() = options;
}

void TaskExtensions::Forget(const Runtime::Task<>& task) {
    Forget(task, DefaultForgetOptions());
}

void TaskExtensions::Forget(const Runtime::Task<>& task, ForgetOptions options) {
    // A task that already succeeded or was canceled is dropped here, whatever the options ask for.
    // An already faulted one goes on, and since its await does not suspend, it is logged before
    // Forget returns.
    if (!task || (task.IsCompleted() && !task.IsFaulted())) {
        return;
    }
    static_cast<void>(ObserveForgotten(task, options));  // the observer runs on its own
}

Runtime::Task<> TaskExtensions::ContinueInContextWith(
    Runtime::Task<> task, std::function<void(const Runtime::Task<>&)> continuationAction) {
    // This function is not a coroutine, so the exception reaches the caller directly instead of
    // being stored in the returned task.
    if (!continuationAction) {
        throw Runtime::ArgumentNullException("continuationAction");
    }
    return RunContinuation(std::move(task), std::move(continuationAction));
}

Runtime::Task<> TaskExtensions::ApplyEngineExceptionLogger(Runtime::Task<> task,
                                                           bool logIfCanceled) {
    return ContinueInContextWith(std::move(task), [logIfCanceled](const Runtime::Task<>& ended) {
        if (ended.IsFaulted()) {
            Runtime::Console::LogException(ended.Exception());
        } else if (logIfCanceled && ended.IsCanceled()) {
            Runtime::Console::LogError("Task cancelled");
        }
    });
}

}  // namespace Halden::Threading
