/*
 * Drives coroutines one step at a time. A co_yield records in the promise what the routine waits
 * for, Step asks whether that wait is over, and Resume then runs the body to its next suspension.
 * A nested routine sits in the promise of the outer one and is stepped in its place until it ends.
 * Waits are measured against the frame count, game time, the monotonic clock or the count of fixed
 * steps, so Step has to be called again and again for a routine to advance.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/end_of_frame_routines.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/time.h"
#include "platform/runtime/clock.h"

namespace Engine {

namespace {

// Merges several lambdas into one callable, so std::visit picks the one that matches the kind of
// wait.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// The source is left without a handle, so exactly one Routine destroys the coroutine frame.
Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The routine held so far is destroyed even if it has not finished; its locals are cleaned
        // up at the point where it is suspended.
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::IsDone() const {
    return !_handle || _handle.done();
}

bool Routine::WaitsForFixedStep() const {
    if (IsDone()) {
        return false;
    }
    const promise_type& promise = _handle.promise();
    // While a nested routine is present, the outer routine's own `wait` is left over from an
    // earlier yield and says nothing.
    if (promise.nested) {
        return promise.nested->WaitsForFixedStep();
    }
    return std::holds_alternative<RoutineWaits::FixedStep>(promise.wait);
}

bool Routine::Resume() {
    // Loops because a nested routine may finish in its very first step; the outer body then goes
    // on at once, without losing a frame.
    while (true) {
        _handle.resume();
        promise_type& promise = _handle.promise();
        // Checked before done(), because a body that threw also counts as done and its failure
        // would otherwise pass for a normal end. An error of a nested routine leaves through this
        // function, not through the outer body, so a catch around the co_yield there does not see
        // it.
        if (promise.error) {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        if (_handle.done()) {
            return false;
        }
        if (!promise.nested) {
            return true;
        }
        // The first step of a nested routine runs inside the step that yielded it.
        if (promise.nested->Resume()) {
            return true;
        }
        promise.nested.reset();
    }
}

bool Routine::Step() {
    if (IsDone()) {
        return false;
    }
    promise_type& promise = _handle.promise();
    if (promise.nested) {
        if (promise.nested->Step()) {
            return true;
        }
        // The nested routine has ended, so the outer one goes on in the same frame, without asking
        // for a wait of its own.
        promise.nested.reset();
    } else if (!promise.IsWaitOver()) {
        return true;
    }
    return Resume();
}

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t) {
    return yield_value(WaitForFrames{1});
}

std::suspend_always Routine::promise_type::yield_value(WaitForFrames frames) {
    waitStartFrame = Time::FrameCount();
    // At least one frame: WaitForFrames{0} yielded in frame 5 ends in frame 6, as WaitForFrames{1}
    // does.
    wait = RoutineWaits::Frames{waitStartFrame + std::max(frames.frames, 1)};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForSeconds seconds) {
    waitStartFrame = Time::FrameCount();
    wait = RoutineWaits::ScaledTime{Time::TimeSinceStart() + seconds.seconds};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForSecondsRealtime seconds) {
    waitStartFrame = Time::FrameCount();
    // Computed in double, since a float cannot hold most nanosecond counts exactly: 0.5 becomes
    // 500000000.
    auto nanoseconds =
        static_cast<std::int64_t>(std::llround(static_cast<double>(seconds.seconds) * 1e9));
    wait = RoutineWaits::RealTime{Runtime::Clock::MonotonicNanoseconds() + nanoseconds};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForFixedUpdate) {
    waitStartFrame = Time::FrameCount();
    // Yielded before the current step's physics has run, the wait ends with this step.
    const FramePhase phase = FrameLoop::CurrentPhase();
    // In these two phases the count already includes the current step, whose routines are still to
    // be resumed. Yielded there during step 1, the wait targets 1 and ends in the same step;
    // yielded later or between frames, it targets 2.
    const bool beforePhysicsEnds =
        Time::InFixedTimeStep()
        && (phase == FramePhase::FixedUpdate || phase == FramePhase::Physics);
    wait = RoutineWaits::FixedStep{Time::FixedStepCount() + (beforePhysicsEnds ? 0 : 1)};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitUntil condition) {
    waitStartFrame = Time::FrameCount();
    wait = RoutineWaits::Condition{std::move(condition.predicate), true};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitWhile condition) {
    waitStartFrame = Time::FrameCount();
    wait = RoutineWaits::Condition{std::move(condition.predicate), false};
    return {};
}

std::suspend_always
Routine::promise_type::yield_value(std::shared_ptr<CustomYieldInstruction> wait) {
    // Becomes a WaitWhile whose predicate shares ownership of the instruction, keeping it alive
    // for as long as the wait is stored.
    return yield_value(WaitWhile{[wait = std::move(wait)] {
        return wait->KeepWaiting();
    }});
}

std::suspend_always Routine::promise_type::yield_value(Routine nestedRoutine) {
    // Stored but not started here; Resume runs its first step once the outer body has suspended.
    nested.emplace(std::move(nestedRoutine));
    return {};
}

bool Routine::promise_type::IsWaitOver() const {
    // Answered before the frame check below, because several fixed steps can run in one frame and
    // a wait may end in the frame it began.
    if (const auto* fixedStep = std::get_if<RoutineWaits::FixedStep>(&wait)) {
        return Time::FixedStepCount() >= fixedStep->step;
    }
    // An end-of-frame pass steps only routines waiting for it, which end in their own frame.
    if (Time::FrameCount() <= waitStartFrame && !EndOfFrameRoutines::InPass()) {
        return false;
    }
    return std::visit(
        Overloaded{
            [](const RoutineWaits::Frames& frames) {
                return Time::FrameCount() >= frames.untilFrame;
            },
            [](const RoutineWaits::ScaledTime& time) {
                return Time::TimeSinceStart() >= time.until;
            },
            [](const RoutineWaits::RealTime& time) {
                return Runtime::Clock::MonotonicNanoseconds() >= time.untilNanoseconds;
            },
            [](const RoutineWaits::Condition& condition) {
                // An empty predicate ends the wait instead of being called, which would throw.
                return !condition.predicate || condition.predicate() == condition.resumeWhen;
            },
            [](const RoutineWaits::FixedStep&) { return false; },  // answered above
        },
        wait);
}

}  // namespace Engine
