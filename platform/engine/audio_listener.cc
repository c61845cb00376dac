/*
 * Derives an audio clock from unscaled time by subtracting the time spent paused. SetPause records
 * where stretches begin and end, and AudioTime computes the clock on demand, so nothing has to be
 * updated per frame.
 */
#include "platform/engine/audio_listener.h"

#include "platform/engine/time.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct PauseState {
    bool paused = false;
    double pausedSince = 0;
    // Paused time of the stretches that have ended.
    double pausedTotal = 0;
};

PauseState& ListenerPause() {
    static PauseState state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ListenerPause() = PauseState{}; });

bool AudioListener::Pause() {
    return ListenerPause().paused;
}

void AudioListener::SetPause(bool paused) {
    PauseState& state = ListenerPause();
    // Setting pause again while paused must not move pausedSince, or the time already paused would
    // be lost.
    if (state.paused == paused) {
        return;
    }
    double now = Time::UnscaledTime();
    if (paused) {
        state.pausedSince = now;
    } else {
        state.pausedTotal += now - state.pausedSince;
    }
    state.paused = paused;
}

double AudioListener::AudioTime(bool ignoreListenerPause) {
    const PauseState& state = ListenerPause();
    double now = Time::UnscaledTime();
    if (ignoreListenerPause) {
        return now;
    }
    // Paused from 10 to 14, the clock reads 16 at time 20. Paused again at 20, it still reads 16
    // at 25: 25 - 4 - 5.
    return now - state.pausedTotal - (state.paused ? now - state.pausedSince : 0);
}

}  // namespace Engine
