#pragma once

// A component with lifecycle callbacks and routines.
//
// Callbacks, in the order an object's life calls them:
// - Awake: once, when the component first is on an object that is active in the hierarchy.
// - OnEnable / OnDisable: each time the component starts or stops running, that is, when it is
//   enabled on an object active in the hierarchy, or stops being so (also on destruction).
// - Start: once, before the first per-frame callback, at the start of the frame's update phase.
// - FixedUpdate, Update, LateUpdate: each frame while running, in the frame's phases.
// - OnApplicationPause(paused), OnApplicationFocus(focused), OnApplicationQuit: while running.
// - OnDestroy: when destroyed at the end of the frame, when Awake ran.
// Behaviours are called in ascending execution order of their types (ExecutionOrderOf), ties in
// the order they were added. A failure in a callback is logged as an exception; the others still
// run.
//
// Routines (routine.h) run on a running behaviour; disabling or destroying it stops them all.

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace Engine {

class Behaviour;

// A started routine. It stays valid after the routine has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Started, and neither finished nor stopped.
    bool IsRunning() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Behaviour;

    struct State {
        std::optional<Routine> routine;
        bool stepping = false;
        bool finished = false;
    };

    explicit RoutineHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class Behaviour : public Component {
public:
    // Out of line: its routines' list is destroyed here, not in every unit with a behaviour.
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled);

    // Enabled on an object active in the hierarchy, with its enable callback delivered.
    bool IsActiveAndEnabled() const { return _running; }

    int ExecutionOrder() const { return _executionOrder; }

    // Starts a routine and runs its first step before returning. On a behaviour that is not
    // running the routine is refused with an error log and the returned handle is not running.
    RoutineHandle StartRoutine(Routine routine);

    // Stops a routine started on this behaviour; it never resumes. Ignored for other handles.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}

    virtual void OnEnable() {}

    virtual void Start() {}

    virtual void FixedUpdate() {}

    virtual void Update() {}

    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool paused) { (void)paused; }

    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    virtual void OnApplicationQuit() {}

    virtual void OnDisable() {}

    virtual void OnDestroy() {}

    void RefreshActivation() override;
    void OnTeardownBegin() override;
    void OnTeardown() override;
    void Attach(std::shared_ptr<Engine::SceneObject> owner, int executionOrder) override;

private:
    friend class SceneLoop;

    // Runs one step of a routine (the first when `first`), logging a failure and ending it.
    void StepRoutine(const std::shared_ptr<RoutineHandle::State>& state, bool first);
    // Steps the routines whose wait is over among those that wait for the end of a physics step
    // (`fixedStep`) or for anything else.
    void ResumeRoutines(bool fixedStep);
    void ResumeIfDue(const std::shared_ptr<RoutineHandle::State>& state, bool fixedStep);
    void Finish(const std::shared_ptr<RoutineHandle::State>& state);

    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;
    bool _started = false;
    bool _tearingDown = false;
    int _executionOrder = 0;
    // Orders behaviours of equal execution order by the time they were added.
    long long _registrationIndex = 0;
    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
};

}  // namespace Engine
