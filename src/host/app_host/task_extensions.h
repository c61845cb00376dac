#pragma once

// Helpers for tasks that nobody awaits: Forget observes such a task and reports its outcome as
// the options say; the continuations run code on the main-thread context once a task ends.

#include <functional>

#include "host/app_host/forget_options.h"
#include "platform/runtime/task.h"

namespace Halden::Threading {

class TaskExtensions {
public:
    // Used by Forget(task); initially LogFaultedInEditor, so a built application logs nothing
    // about forgotten tasks unless the application sets more.
    static ForgetOptions DefaultForgetOptions();
    static void SetDefaultForgetOptions(ForgetOptions options);

    static void Forget(const Runtime::Task<>& task);

    // Nothing happens for a task that has already succeeded or been canceled. Otherwise an
    // observer waits for the task without rethrowing, observes its error and logs the outcome
    // (in the editor by the *InEditor flags, in a built application by the *InRuntime ones):
    // a fault as an exception entry, a cancellation as the error "Task canceled.", a success as
    // the message "Task successfully compleleted.". An already faulted task is reported inside
    // the call. Never throws.
    static void Forget(const Runtime::Task<>& task, ForgetOptions options);

    // Runs `continuationAction(task)` from the main-thread context once the task completes in
    // any way: in the pump where it completes, or at the next pump when it already has. Returns
    // the continuation's task, faulted when the action throws.
    static Runtime::Task<>
    ContinueInContextWith(Runtime::Task<> task,
                          std::function<void(const Runtime::Task<>&)> continuationAction);

    // A continuation (as above) that logs the task's error as an exception entry when it
    // faulted, and the error "Task cancelled" when it was canceled and `logIfCanceled` is set.
    static Runtime::Task<> ApplyEngineExceptionLogger(Runtime::Task<> task,
                                                      bool logIfCanceled = false);
};

}  // namespace Halden::Threading
