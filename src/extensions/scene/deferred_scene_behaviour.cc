/*
 * Holds back component hooks until the game is ready and then runs the ones still owed. Engine
 * callbacks record the component's state and consult one process-wide flag before forwarding;
 * Awake also queues the component while the flag is set. InvokeDeferredEvents empties that queue,
 * and Replay derives the hooks to run from the recorded state.
 */
#include "extensions/scene/deferred_scene_behaviour.h"

#include <memory>
#include <vector>

#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

struct DeferredState {
    // Set until the first replay.
    bool deferred = true;
    // The components waiting for their replay, in creation order; held weakly, so that a
    // destroyed component is released and then skipped.
    std::vector<std::weak_ptr<DeferredSceneBehaviour>> pending;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
DeferredState& Deferral() {
    static DeferredState state;
    return state;
}

RUNTIME_PROCESS_RESET(Game, [] { Deferral() = DeferredState{}; });

}  // namespace

void DeferredSceneBehaviour::SetDeferredFlag() {
    Deferral().deferred = true;
}

bool DeferredSceneBehaviour::IsDeferred() {
    return Deferral().deferred;
}

void DeferredSceneBehaviour::InvokeDeferredEvents() {
    DeferredState& state = Deferral();
    // Cleared before the loop, so callbacks triggered by a replayed hook are forwarded at once and
    // a component created there is not queued.
    state.deferred = false;
    // Each replay first takes its own entry off, so one that fails leaves the rest pending.
    while (!state.pending.empty()) {
        // The locked pointer keeps the component's memory alive for the whole replay, even if a
        // hook destroys it.
        const std::shared_ptr<DeferredSceneBehaviour> component = state.pending.front().lock();
        state.pending.erase(state.pending.begin());
        if (component) {
            component->Replay();
        }
    }
}

void DeferredSceneBehaviour::Replay() {
    if (_state == State::None || _state == State::Destroyed || IsDestroyed()) {
        return;
    }
    DeferredAwake();
    if (_state == State::Created || _state == State::Disabled) {
        return;
    }
    DeferredOnEnable();
    if (_state == State::Started) {
        DeferredStart();
        _startCalled = true;
    }
}

void DeferredSceneBehaviour::Awake() {
    _state = State::Created;
    if (IsDeferred()) {
        Deferral().pending.push_back(
            std::static_pointer_cast<DeferredSceneBehaviour>(shared_from_this()));
    } else {
        DeferredAwake();
    }
}

void DeferredSceneBehaviour::OnEnable() {
    _state = State::Enabled;
    if (!IsDeferred()) {
        DeferredOnEnable();
    }
}

void DeferredSceneBehaviour::Start() {
    _state = State::Started;
    if (!IsDeferred()) {
        DeferredStart();
        // Set after the hook returns: a start that throws leaves updates off.
        _startCalled = true;
    }
}

void DeferredSceneBehaviour::Update() {
    // Tests the component's own start, not the flag, so setting the flag again does not stop
    // updates.
    if (_startCalled) {
        DeferredUpdate();
    }
}

void DeferredSceneBehaviour::OnDisable() {
    _state = State::Disabled;
    if (!IsDeferred()) {
        DeferredOnDisable();
    }
}

void DeferredSceneBehaviour::OnDestroy() {
    _state = State::Destroyed;
    if (!IsDeferred()) {
        DeferredOnDestroy();
    }
}

}  // namespace Loomwork
