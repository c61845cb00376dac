/*
 * Drives the engine one frame at a time: Step moves the clock, starts the frame's time, repeats
 * the fixed phases while a fixed step is due, then runs the remaining phases in enum order and
 * raises Stepped. The handler table, the current phase and the event are function-local statics
 * shared by the whole process and are used without a lock. RunUntil calls Step in a loop, and the
 * process reset puts the shared state back to its startup values.
 */
#include "platform/engine/frame_loop.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <thread>

#include "platform/engine/time.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

// Relies on EndOfFrame staying the last enumerator: its value 9 gives 10 slots.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

std::array<FrameLoop::PhaseHandler, kPhaseCount> StartupHandlers() {
    std::array<FrameLoop::PhaseHandler, kPhaseCount> handlers;
    handlers[static_cast<std::size_t>(FramePhase::TaskContinuations)] =
        Runtime::MainThreadContext::RunPending;
    return handlers;
}

std::array<FrameLoop::PhaseHandler, kPhaseCount>& Handlers() {
    static std::array<FrameLoop::PhaseHandler, kPhaseCount> handlers = StartupHandlers();
    return handlers;
}

// Rounds because 0.02f lies slightly below 0.02: the product is about 19999999.55, which becomes
// 20000000 where truncation would lose a nanosecond.
std::int64_t ToNanoseconds(double seconds) {
    return std::llround(seconds * 1e9);
}

FramePhase& PhaseNow() {
    static FramePhase phase = FramePhase::EndOfFrame;
    return phase;
}

// The phase is stored before the handler is looked at, so it moves on through phases without a
// handler too and rests at EndOfFrame once the frame is over.
void RunPhase(FramePhase phase) {
    PhaseNow() = phase;
    // A copy: the handler may replace itself while it runs.
    const FrameLoop::PhaseHandler handler = Handlers()[static_cast<std::size_t>(phase)];
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] {
    Handlers() = StartupHandlers();
    PhaseNow() = FramePhase::EndOfFrame;
    FrameLoop::Stepped().Clear();
});

Runtime::Event<>& FrameLoop::Stepped() {
    static Runtime::Event<> stepped;
    return stepped;
}

FramePhase FrameLoop::CurrentPhase() {
    return PhaseNow();
}

void FrameLoop::SetPhaseHandler(FramePhase phase, PhaseHandler handler) {
    Handlers()[static_cast<std::size_t>(phase)] = std::move(handler);
}

void FrameLoop::Step(float unscaledDeltaSeconds) {
    Runtime::Clock::Advance(ToNanoseconds(unscaledDeltaSeconds));
    Time::BeginFrame(unscaledDeltaSeconds);
    while (Time::BeginFixedStep()) {
        RunPhase(FramePhase::FixedUpdate);
        RunPhase(FramePhase::Physics);
        RunPhase(FramePhase::FixedStepRoutines);
    }
    for (std::size_t phase = static_cast<std::size_t>(FramePhase::Update); phase < kPhaseCount;
         ++phase) {
        RunPhase(static_cast<FramePhase>(phase));
    }
    try {
        Stepped().Raise();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

bool FrameLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames,
                         float frameSeconds) {
    std::int64_t previousStart = -1;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (predicate()) {
            return true;
        }
        if (Runtime::Clock::IsManual()) {
            Step(frameSeconds);
            continue;
        }
        const std::int64_t start = Runtime::Clock::MonotonicNanoseconds();
        // The first frame has no earlier start to measure from and takes the nominal length. Later
        // ones take the gap between starts: 25 ms apart gives 0.025 even when frameSeconds is
        // 0.02.
        const float delta =
            previousStart < 0
                ? frameSeconds
                : static_cast<float>(static_cast<double>(start - previousStart) / 1e9);
        previousStart = start;
        Step(delta);
        // A step that used 5 ms of a 20 ms frame leaves 15 ms to sleep; after an overrun this is
        // negative and the next frame starts at once.
        const std::int64_t remaining =
            start + ToNanoseconds(frameSeconds) - Runtime::Clock::MonotonicNanoseconds();
        if (remaining > 0) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
        }
    }
    return predicate();
}

}  // namespace Engine
