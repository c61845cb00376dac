#pragma once

// Time-sliced routines: coroutines that run a step per frame on a behaviour.
//
// A routine is a function returning `Routine` that suspends with `co_yield`:
//
//     Engine::Routine Blink(Lamp& lamp) {
//         while (true) {
//             lamp.Toggle();
//             co_yield Engine::WaitForSeconds{0.5f};
//         }
//     }
//     behaviour.StartRoutine(Blink(lamp));
//
// What a routine can wait for: `nullptr` (the next frame), WaitForFrames, WaitForSeconds (scaled
// time), WaitForSecondsRealtime (real time), WaitForFixedUpdate (the end of the next physics
// step: resumed in the fixed step's FixedStepRoutines phase, in the same step when yielded from
// its FixedUpdate or Physics phase; the one wait not bound to the next frame), WaitUntil /
// WaitWhile (a condition asked once per frame), a CustomYieldInstruction (asked once per frame
// whether to keep waiting), or another Routine (runs nested; its first step
// runs at once, and the outer routine goes on when it has finished). A wait is never over in the
// frame it began. A failure inside a routine ends it (the behaviour logs it).

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Engine {

struct WaitForFrames {
    int frames;
};

struct WaitForSeconds {
    float seconds;
};

struct WaitForSecondsRealtime {
    float seconds;
};

struct WaitForFixedUpdate {};

struct WaitUntil {
    std::function<bool()> predicate;
};

struct WaitWhile {
    std::function<bool()> predicate;
};

// A wait of its own kind: the routine resumes once KeepWaiting answers false. Yielded by value
// (it is moved into the routine) or as a shared pointer (the caller keeps reading its state).
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;

    virtual bool KeepWaiting() = 0;
};

class Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const;

    // Whether the innermost routine waits for the end of a physics step.
    bool WaitsForFixedStep() const;

private:
    friend class Behaviour;

    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    // Runs the body up to its next suspension. Returns whether it still runs; rethrows a failure.
    bool Resume();

    // Resumes the body when what it waits for is over. Returns whether it still runs.
    bool Step();

    Handle _handle;
};

namespace RoutineWaits {
struct Frames {
    int untilFrame;
};

struct ScaledTime {
    double until;
};

struct RealTime {
    std::int64_t untilNanoseconds;
};

struct Condition {
    std::function<bool()> predicate;
    bool resumeWhen;
};

struct FixedStep {
    long long step;
};
}  // namespace RoutineWaits

struct Routine::promise_type {
    using Wait =
        std::variant<RoutineWaits::Frames, RoutineWaits::ScaledTime, RoutineWaits::RealTime,
                     RoutineWaits::Condition, RoutineWaits::FixedStep>;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }

    std::suspend_always initial_suspend() noexcept { return {}; }

    std::suspend_always final_suspend() noexcept { return {}; }

    void return_void() {}

    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t);
    std::suspend_always yield_value(WaitForFrames wait);
    std::suspend_always yield_value(WaitForSeconds wait);
    std::suspend_always yield_value(WaitForSecondsRealtime wait);
    std::suspend_always yield_value(WaitForFixedUpdate wait);
    std::suspend_always yield_value(WaitUntil wait);
    std::suspend_always yield_value(WaitWhile wait);
    std::suspend_always yield_value(std::shared_ptr<CustomYieldInstruction> wait);

    template <std::derived_from<CustomYieldInstruction> T>
    std::suspend_always yield_value(T wait) {
        return yield_value(
            std::shared_ptr<CustomYieldInstruction>(std::make_shared<T>(std::move(wait))));
    }

    std::suspend_always yield_value(Routine nestedRoutine);

    // Whether the current wait is over (a nested routine is driven separately).
    bool IsWaitOver() const;

    Wait wait{RoutineWaits::Frames{0}};
    int waitStartFrame = 0;
    std::optional<Routine> nested;
    std::exception_ptr error;
};

}  // namespace Engine
