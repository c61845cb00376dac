#include "platform/engine/time.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

Time::FrameState& Time::State() {
    static FrameState state;
    [[maybe_unused]] static const bool registered =
        Runtime::ProcessResets::Register(Runtime::ResetLayer::Engine, [] { state = FrameState{}; });
    return state;
}

float Time::RealtimeSinceStartup() {
    return static_cast<float>(static_cast<double>(Runtime::Clock::MonotonicNanoseconds()) / 1e9);
}

void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds >= 0.0001f)) {
        throw Runtime::ArgumentOutOfRangeException("seconds");
    }
    State().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        throw Runtime::ArgumentOutOfRangeException("seconds");
    }
    State().maximumDeltaTime = seconds;
}

void Time::BeginFrame(float unscaledDeltaTime) {
    FrameState& state = State();
    state.unscaledDeltaTime = unscaledDeltaTime;
    state.deltaTime = unscaledDeltaTime * state.timeScale;
    state.unscaledTime += unscaledDeltaTime;
    state.time += state.deltaTime;
    ++state.frameCount;
    // Fixed steps never cover more than the maximum in one frame; the rest is dropped.
    state.fixedTime = std::max(state.fixedTime, state.time - state.maximumDeltaTime);
}

bool Time::BeginFixedStep() {
    FrameState& state = State();
    // The tolerance absorbs the rounding of summed frame lengths, so frames exactly one step
    // long run exactly one step each.
    const double next = state.fixedTime + state.fixedDeltaTime;
    if (next > state.time + 1e-9) {
        state.inFixedStep = false;
        return false;
    }
    state.fixedTime = next;
    ++state.fixedStepCount;
    state.inFixedStep = true;
    return true;
}

}  // namespace Engine
