#include "platform/runtime/delay.h"

#include <memory>

#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Runtime {

namespace {

// Shared by the timer and the cancellation callback; whichever comes first removes the other,
// so a long-lived token never accumulates registrations of finished delays.
struct DelayOperation {
    TaskCompletionSource<> source;
    MainThreadContext::TimerKey timer;
    CancellationTokenRegistration registration;
};

}  // namespace

Task<> Delay(int milliseconds, CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (milliseconds <= 0) {
        return Task<>::CompletedTask();
    }
    auto operation = std::make_shared<DelayOperation>();
    operation->timer = MainThreadContext::AddTimer(
        Clock::MonotonicNanoseconds() + std::int64_t{milliseconds} * 1'000'000, [operation] {
            operation->registration.Dispose();
            operation->source.TrySetResult();
        });
    operation->registration = cancellationToken.Register([operation] {
        MainThreadContext::RemoveTimer(operation->timer);
        operation->source.TrySetCanceled();
    });
    return operation->source.Task();
}

}  // namespace Runtime
