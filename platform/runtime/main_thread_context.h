#pragma once

// The main thread's scheduler: the one queue through which asynchronous work comes back to the
// main thread. The frame loop pumps it once per frame (RunPending).
//
// One pump runs, in this order:
//   1. the work posted before the pump began, in posting order;
//   2. the timers due at the pump's start (runtime clock, monotonic time), by due time and then
//      creation order;
//   3. the next-frame waiters registered before the pump began.
// Work posted, timers added and waiters registered while a pump runs wait for the next pump. The
// one exception are task continuations: a task completed during a pump resumes its awaiting
// coroutines in that same pump, right after the work item that completed it and before the
// next item. So a chain of awaits resolves in the pump where its innermost operation finished,
// while completion itself never resumes code inside the completing call (no re-entrancy).
// A continuation scheduled outside a pump runs at the next pump, with the posted work.
//
// An exception escaping a work item, timer or waiter is logged as a console exception entry and
// the pump goes on. Post is safe from any thread; everything else is for the main thread.
//
// A host that steps frames faster than real time may hold the work other threads post until it
// admits it between frames: otherwise an answer that comes back quickly lands in the frame that
// asked for it or in the next, as the threads happen to be scheduled.

#include <compare>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Runtime {

class MainThreadContext {
public:
    using Work = std::function<void()>;

    // Identifies a pending timer; a default-constructed key identifies none.
    struct TimerKey {
        std::int64_t dueNanoseconds = 0;
        std::uint64_t sequence = 0;

        explicit operator bool() const noexcept { return sequence != 0; }

        auto operator<=>(const TimerKey&) const = default;
    };

    // Queues work for the next pump. Safe from any thread.
    static void Post(Work work);

    // Resumes `continuation` in the running pump, or at the next pump when none runs.
    static void ScheduleContinuation(std::coroutine_handle<> continuation);

    // Calls `callback` at the first pump at or after the given monotonic time.
    static TimerKey AddTimer(std::int64_t dueMonotonicNanoseconds, Work callback);

    // Removes a pending timer; false when it has already run or was removed.
    static bool RemoveTimer(TimerKey key);

    // Calls `work` at the next pump.
    static void AddNextFrameWaiter(Work work);

    // One pump, as described above. A call from inside a pump returns at once.
    static void RunPending();

    static std::size_t PendingTimerCount();

    // From the main thread: from now on, until called with false (which admits what is held),
    // work posted from other threads waits for AdmitHeldWork.
    static void HoldWorkFromOtherThreads(bool hold);

    // Queues the held work for the next pump, in posting order.
    static void AdmitHeldWork();
};

}  // namespace Runtime
