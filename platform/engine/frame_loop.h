#pragma once

// The engine's frame: one Step runs the phases in the order of FramePhase. The first three form
// the fixed step and run once per fixed step that the frame completes (Engine::Time), which may
// be none; the others run once.
//
// Each phase has at most one handler, set by the system that owns the phase (the scene layer
// owns the per-frame callbacks, routines and end-of-frame work). TaskContinuations pumps the
// main-thread context from the start. An exception escaping a handler is logged as a console
// exception entry and the frame goes on with the next phase.

#include <functional>

#include "platform/runtime/event.h"

namespace Engine {

enum class FramePhase {
    FixedUpdate,
    Physics,
    FixedStepRoutines,
    Update,
    Routines,
    TaskContinuations,
    Tweens,
    LateUpdate,
    CanvasUpdate,
    EndOfFrame,
};

class FrameLoop {
public:
    using PhaseHandler = std::function<void()>;

    // Replaces the phase's handler; an empty handler leaves the phase doing nothing.
    static void SetPhaseHandler(FramePhase phase, PhaseHandler handler);

    // The phase running now; EndOfFrame between frames.
    static FramePhase CurrentPhase();

    // One frame of the given real length: moves the runtime clock on by it when the clock is in
    // manual mode, starts the frame's time (Engine::Time) and runs the phases.
    static void Step(float unscaledDeltaSeconds);

    // Raised after each frame's last phase, for what watches the frames from outside the game
    // (a headless front end); game code runs in the phases.
    static Runtime::Event<>& Stepped();

    // Steps frames until `predicate` holds (tested before each frame and after the last) or
    // `maxFrames` have run; returns whether it held. On the system clock each frame lasts at
    // least `frameSeconds` of real time (the rest is slept) and is stepped with its measured
    // length; on the manual clock every frame is `frameSeconds` long and nothing sleeps.
    static bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float frameSeconds);
};

}  // namespace Engine
