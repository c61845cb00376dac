#pragma once

// The base of scene components whose set-up needs the game's managers, save and settings to be
// ready. The engine creates them as soon as their scene loads, often before the game's start-up
// has initialised those. While the process-wide deferred flag is set (from start-up until the
// first InvokeDeferredEvents, and again after each SetDeferredFlag), the base records which of
// its callbacks the engine delivered and forwards none; InvokeDeferredEvents then replays them
// once for every waiting component, in the order the components were created. With the flag
// clear every callback is forwarded as it arrives.
//
// Derived classes put their set-up and tear-down into the six Deferred* hooks; one that
// overrides an engine callback calls the base version.
//
// - Only the last callback delivered is remembered: a component created, enabled and started
//   while deferred is replayed as awake, enable, start; one disabled meanwhile as awake only;
//   one destroyed meanwhile not at all. The state is read again after each hook, because a hook
//   may disable the component (its disable hook then runs at once, inside the replay).
// - DeferredUpdate runs every frame once DeferredStart has run, whatever the flag; a component
//   whose first frame came while deferred and which was disabled before the replay never gets
//   DeferredStart, hence no DeferredUpdate.
// - While the flag is set, disable and destroy hooks are not forwarded, also for components
//   that ran their set-up already, and the next replay does not call them either. A component
//   destroyed then never calls into freed memory: the pending replays hold no component alive
//   and skip the destroyed ones, and an event-bus listener left behind keeps its owner's memory.
// - A hook that fails reaches the caller (the engine's callback, or InvokeDeferredEvents, whose
//   remaining replays then stay pending until its next call).
// Main thread only.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class DeferredSceneBehaviour : public Engine::Behaviour {
public:
    // The last engine callback delivered to a component.
    enum class State : std::int32_t {
        None = 0,
        Created = 1,
        Enabled = 2,
        Started = 3,
        Disabled = 4,
        Destroyed = 5,
    };

    // Components created or called from now on are recorded, not forwarded.
    static void SetDeferredFlag();

    // Clears the flag, then replays every pending component.
    static void InvokeDeferredEvents();

    static bool IsDeferred();

protected:
    DeferredSceneBehaviour() = default;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void DeferredAwake() {}

    virtual void DeferredOnEnable() {}

    virtual void DeferredStart() {}

    virtual void DeferredUpdate() {}

    virtual void DeferredOnDisable() {}

    virtual void DeferredOnDestroy() {}

private:
    void Replay();

    State _state = State::None;
    bool _startCalled = false;
};

RUNTIME_TYPE_NAME(DeferredSceneBehaviour, "Loomwork.DeferredSceneBehaviour")

}  // namespace Loomwork
