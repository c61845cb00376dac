/*
 * Turns a wait into a task that a main-thread timer completes or a token cancels. Both public
 * overloads convert their argument to nanoseconds and pass it to one helper. That helper answers
 * at once where it can, and otherwise ties timer and cancellation callback to one shared
 * operation.
 */
#include "platform/runtime/delay.h"

#include <cstdint>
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

Task<> DelayNanoseconds(std::int64_t nanoseconds, CancellationToken cancellationToken) {
    // Tested before the duration, so a cancelled token wins even over a zero delay.
    if (cancellationToken.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (nanoseconds <= 0) {
        return Task<>::CompletedTask();
    }
    const std::int64_t now = Clock::MonotonicNanoseconds();
    // Saturates, because a wrapped sum would be negative and already due.
    const std::int64_t due = nanoseconds > INT64_MAX - now ? INT64_MAX : now + nanoseconds;
    auto operation = std::make_shared<DelayOperation>();
    // The captured pointer keeps the operation alive after this function returns.
    operation->timer = MainThreadContext::AddTimer(due, [operation] {
        operation->registration.Dispose();
        operation->source.TrySetResult();
    });
    operation->registration = cancellationToken.Register([operation] {
        MainThreadContext::RemoveTimer(operation->timer);
        operation->source.TrySetCanceled();
    });
    return operation->source.Task();
}

}  // namespace

Task<> Delay(int milliseconds, CancellationToken cancellationToken) {
    return DelayNanoseconds(std::int64_t{milliseconds} * 1'000'000, std::move(cancellationToken));
}

Task<> Delay(TimeSpan delay, CancellationToken cancellationToken) {
    constexpr std::int64_t kNanosecondsPerTick = 100;
    const std::int64_t ticks = delay.Ticks();
    // Compares before multiplying, so a huge span becomes INT64_MAX and cannot overflow.
    const std::int64_t nanoseconds = ticks <= 0 ? 0
                                     : ticks > INT64_MAX / kNanosecondsPerTick
                                         ? INT64_MAX
                                         : ticks * kNanosecondsPerTick;
    return DelayNanoseconds(nanoseconds, std::move(cancellationToken));
}

}  // namespace Runtime
