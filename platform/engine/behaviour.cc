#include "platform/engine/behaviour.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/end_of_frame_routines.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Engine {

namespace {

template <class Callback>
void Guarded(const Callback& callback) {
    try {
        callback();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// A routine as the end-of-frame queue knows it: by its behaviour and its state, neither kept
// alive (a routine stopped or destroyed meanwhile is skipped).
struct QueuedRoutine {
    std::weak_ptr<Behaviour> behaviour;
    std::weak_ptr<void> state;
};

struct EndOfFrameState {
    long long passes = 0;
    bool inPass = false;
    // Set around each routine step, so that a wait made in it finds its routine.
    QueuedRoutine stepping;
    std::vector<QueuedRoutine> queued;
    // The routines the current pass steps.
    std::vector<std::weak_ptr<void>> passRoutines;
};

EndOfFrameState& EndOfFrame() {
    static EndOfFrameState state;
    return state;
}

bool SameOwner(const std::weak_ptr<void>& a, const std::shared_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

namespace EndOfFrameRoutines {

long long PassCount() {
    return EndOfFrame().passes;
}

bool InPass() {
    return EndOfFrame().inPass;
}

void QueueSteppingRoutine() {
    EndOfFrameState& state = EndOfFrame();
    if (!state.stepping.state.expired()) {
        state.queued.push_back(state.stepping);
    }
}

std::vector<std::shared_ptr<Behaviour>> BeginPass() {
    EndOfFrameState& state = EndOfFrame();
    ++state.passes;
    state.passRoutines.clear();
    std::vector<std::shared_ptr<Behaviour>> behaviours;
    for (const QueuedRoutine& routine : std::exchange(state.queued, {})) {
        std::shared_ptr<Behaviour> behaviour = routine.behaviour.lock();
        if (!behaviour || routine.state.expired()) {
            continue;
        }
        state.passRoutines.push_back(routine.state);
        if (std::find(behaviours.begin(), behaviours.end(), behaviour) == behaviours.end()) {
            behaviours.push_back(std::move(behaviour));
        }
    }
    state.inPass = !behaviours.empty();
    return behaviours;
}

void EndPass() {
    EndOfFrameState& state = EndOfFrame();
    state.inPass = false;
    state.passRoutines.clear();
}

}  // namespace EndOfFrameRoutines

bool RoutineHandle::IsRunning() const {
    return _state && !_state->finished;
}

void Behaviour::Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder) {
    _executionOrder = executionOrder;
    Component::Attach(std::move(owner), executionOrder);
    SceneLoop::Register(std::static_pointer_cast<Behaviour>(shared_from_this()));
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    RefreshActivation();
}

void Behaviour::RefreshActivation() {
    if (IsDestroyed()) {
        return;
    }
    bool activeInHierarchy = SceneObject()->ActiveInHierarchy();
    if (!_awoken) {
        if (!activeInHierarchy || _tearingDown) {
            return;
        }
        _awoken = true;
        Guarded([this] { Awake(); });
        // Awake may have changed the component or its object.
        activeInHierarchy = SceneObject()->ActiveInHierarchy();
    }
    bool shouldRun = _enabled && activeInHierarchy && !_tearingDown;
    if (shouldRun == _running) {
        return;
    }
    _running = shouldRun;
    if (shouldRun) {
        Guarded([this] { OnEnable(); });
    } else {
        StopAllRoutines();
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::OnTeardownBegin() {
    _tearingDown = true;
    RefreshActivation();
}

void Behaviour::OnTeardown() {
    // A component destroyed on its own has not been disabled yet.
    OnTeardownBegin();
    if (_awoken) {
        Guarded([this] { OnDestroy(); });
    }
    StopAllRoutines();
    SceneLoop::Unregister(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!_running) {
        Runtime::Console::LogError("Routine couldn't be started because the behaviour on '"
                                   + SceneObject()->Name() + "' is not active and enabled.");
        return {};
    }
    auto state = std::make_shared<RoutineHandle::State>();
    state->routine.emplace(std::move(routine));
    _routines.push_back(state);
    SceneLoop::CountRoutines(1);
    StepRoutine(state, true);
    return RoutineHandle(std::move(state));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle._state
        && std::find(_routines.begin(), _routines.end(), handle._state) != _routines.end()) {
        Finish(handle._state);
    }
}

void Behaviour::StopAllRoutines() {
    auto routines = _routines;
    for (const auto& state : routines) {
        Finish(state);
    }
}

void Behaviour::StepRoutine(const std::shared_ptr<RoutineHandle::State>& state, bool first) {
    state->stepping = true;
    // A routine may start another inside its step: the outer one is stepping again afterwards.
    QueuedRoutine outer = std::exchange(
        EndOfFrame().stepping,
        QueuedRoutine{std::static_pointer_cast<Behaviour>(shared_from_this()), state});
    bool stillRunning = false;
    try {
        stillRunning = first ? state->routine->Resume() : state->routine->Step();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    EndOfFrame().stepping = std::move(outer);
    state->stepping = false;
    if (!stillRunning || state->finished) {
        Finish(state);
    }
}

void Behaviour::ResumeRoutines(bool fixedStep) {
    // The routines of the pass's start, held: a step may start or stop routines. Most behaviours
    // run one, which needs no copy of the list.
    if (_routines.size() == 1) {
        const auto only = _routines.front();
        ResumeIfDue(only, fixedStep);
    } else if (!_routines.empty()) {
        const auto routines = _routines;
        for (const auto& state : routines) {
            ResumeIfDue(state, fixedStep);
        }
    }
}

void Behaviour::ResumeIfDue(const std::shared_ptr<RoutineHandle::State>& state, bool fixedStep) {
    if (state->finished || !_running) {
        return;
    }
    // An end-of-frame pass steps only the routines queued for it.
    const EndOfFrameState& endOfFrame = EndOfFrame();
    const bool due =
        endOfFrame.inPass
            ? std::any_of(endOfFrame.passRoutines.begin(), endOfFrame.passRoutines.end(),
                          [&state](const auto& queued) { return SameOwner(queued, state); })
            : state->routine->WaitsForFixedStep() == fixedStep;
    if (due) {
        StepRoutine(state, false);
    }
}

void Behaviour::Finish(const std::shared_ptr<RoutineHandle::State>& state) {
    state->finished = true;
    // A routine that stops itself (or whose behaviour it disables) is still on the stack: its
    // frame is released once its step has returned.
    if (!state->stepping) {
        state->routine.reset();
        if (std::erase(_routines, state) > 0) {
            SceneLoop::CountRoutines(-1);
        }
    }
}

}  // namespace Engine
