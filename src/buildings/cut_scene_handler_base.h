#pragma once

// The frame of every island cut scene: one run at a time per handler; while it runs the HUD and
// the island's canvases are faded out and the on-screen stick is off, the handler's own flow runs,
// and a callback hears the end. With the island queue's scheduler off (island actions run the
// moment they are added) a run waits 5 s first, so that it does not start on top of the island's
// arrival. A run cut short (the handler switched off or destroyed stops its routines) still gives
// the controls back and calls its callback, so that its queued island action completes and the
// queue goes on.
//
// The event cut scenes queue themselves as a new-character island action (ExecuteCutsceneAction),
// which starts the run in its turn and completes with it.

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

namespace Game {

class CutSceneHandlerBase : public Engine::Behaviour {
public:
    static constexpr float kUnscheduledDelaySeconds = 5;

    bool IsCutSceneRunning() const { return _running; }

    // Queues the cut scene on the island's action queue (run at once without a session).
    void ExecuteCutsceneAction();

    // Plays the cut scene and calls `finished` when it ends; a run in progress only calls it.
    virtual void ShowCutScene(std::function<void()> finished);

protected:
    // The handler's own steps; the base's waits one frame.
    virtual Engine::Routine CutSceneFlowRoutine();

    virtual void SetCharacterActive(bool isActive) { (void)isActive; }

    void OnDisable() override;

private:
    Engine::Routine Frame();
    // The controls back, the flag cleared, then the callback (which may start another run).
    void EndRun();

    bool _running = false;
    std::function<void()> _finished;
    Engine::RoutineHandle _cutSceneRoutine;
};

}  // namespace Game
