/*
 * Completes the returned task from a next-frame waiter, which holds its own copy of the completion
 * source.
 */
#include "platform/runtime/yield.h"

#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime {

Task<> Yield() {
    TaskCompletionSource<> source;
    MainThreadContext::AddNextFrameWaiter([source]() mutable { source.TrySetResult(); });
    return source.Task();
}

}  // namespace Runtime
