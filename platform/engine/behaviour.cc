#include "platform/engine/behaviour.h"

#include <algorithm>
#include <exception>
#include <string>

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

}  // namespace

bool RoutineHandle::IsRunning() const {
    return _state && !_state->finished;
}

void Behaviour::Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder) {
    _executionOrder = executionOrder;
    Component::Attach(std::move(owner), executionOrder);
    SceneLoop::Register(std::static_pointer_cast<Behaviour>(shared_from_this()));
}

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
    bool stillRunning = false;
    try {
        stillRunning = first ? state->routine->Resume() : state->routine->Step();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    state->stepping = false;
    if (!stillRunning || state->finished) {
        Finish(state);
    }
}

void Behaviour::ResumeRoutines(bool fixedStep) {
    if (_routines.empty()) {
        return;
    }
    auto routines = _routines;
    for (const auto& state : routines) {
        if (!state->finished && _running && state->routine->WaitsForFixedStep() == fixedStep) {
            StepRoutine(state, false);
        }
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
