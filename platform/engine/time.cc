#include "platform/engine/time.h"

#include <algorithm>

#include "platform/runtime/clock.h"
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

void Time::BeginFrame(float unscaledDeltaTime) {
    FrameState& state = State();
    state.unscaledDeltaTime = unscaledDeltaTime;
    state.deltaTime = unscaledDeltaTime * state.timeScale;
    state.unscaledTime += unscaledDeltaTime;
    state.time += state.deltaTime;
    ++state.frameCount;
}

}  // namespace Engine
