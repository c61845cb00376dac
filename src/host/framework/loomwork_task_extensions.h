#pragma once

// Stops waiting for a task on cancellation without cancelling the task.

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork {

class TaskExtensions {
public:
    TaskExtensions() = delete;

    // `task` itself when the token can never be cancelled. Otherwise a task that checks once a
    // frame: cancelled as soon as the token is (the joined task runs on), else it ends as the
    // task ended: faulted with an aggregate error of the task's failure, or cancelled.
    static Runtime::Task<> Join(Runtime::Task<> task, Runtime::CancellationToken token = {});
};

}  // namespace Loomwork
