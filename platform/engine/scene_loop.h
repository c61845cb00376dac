#pragma once

// The scene layer's share of each frame. In the frame loop's phases it runs:
// - FixedUpdate (once per fixed step): pending Start callbacks, then FixedUpdate;
// - FixedStepRoutines (once per fixed step, after the physics step): the routines waiting for it;
// - Update: pending Start callbacks, then Update;
// - Routines: one step of every routine whose wait is over;
// - LateUpdate: LateUpdate;
// - EndOfFrame: the scene loads whose frames are over, then every destroy requested so far
//   (including destroys requested by the destroy callbacks themselves).
// Each pass walks the behaviours registered when it began, in execution order.

#include <memory>

namespace Engine {

class Behaviour;
class Object;

class SceneLoop {
public:
    // Sets the passes above as the frame loop's phase handlers: once at start-up (and again in a
    // test after FrameLoop::Reset).
    static void Install();

private:
    friend class Behaviour;
    friend class Object;
    friend class SceneManager;
    friend class ApplicationMessages;

    static void RunFixedUpdate();
    static void RunFixedStepRoutines();
    static void RunUpdate();
    static void RunRoutines();
    static void RunLateUpdate();
    static void RunEndOfFrame();

    static void Register(const std::shared_ptr<Behaviour>& behaviour);
    // Routines alive on all behaviours: the routine passes are skipped while there are none.
    static void CountRoutines(int change);
    static void Unregister(const Behaviour* behaviour);
    static void QueueDestroy(std::shared_ptr<Object> object);
    static void ProcessDestroys();

    // Start, before a behaviour's first per-frame callback of any phase.
    static void RunPendingStarts();

    // Calls `callback` on every running behaviour, in execution order.
    template <class Callback>
    static void ForEachRunning(const Callback& callback);

    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();
};

}  // namespace Engine
