/*
 * Runs a cut scene as a routine: ShowCutScene stores the callback and starts Frame, and both the
 * routine's normal end and OnDisable lead to EndRun, with `_running` telling whether a run is left
 * to end.
 */
#include "buildings/cut_scene_handler_base.h"

#include <memory>
#include <utility>

#include "buildings/small_world_helpers.h"
#include "game/play/game_session_action.h"
#include "game/play/session_action_queue.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "settings/game_settings.h"
#include "world/island_controls.h"

namespace Game {

void CutSceneHandlerBase::ExecuteCutsceneAction() {
    auto action = std::make_shared<NewCharacterAppearanceAction>(
        Engine::Ref<CutSceneHandlerBase>::From(this));
    QueueOrExecuteSessionAction(std::move(action));
}

void CutSceneHandlerBase::ShowCutScene(std::function<void()> finished) {
    // A handler that is switched off also answers at once, so a queued action doesn't wait for a
    // run that can't start.
    if (_running || !IsActiveAndEnabled()) {
        if (finished) {
            finished();
        }
        return;
    }
    _running = true;
    _finished = std::move(finished);
    Engine::Tweens::Kill(Engine::TweenId(this));
    if (_cutSceneRoutine.IsRunning()) {
        StopRoutine(_cutSceneRoutine);
    }
    _cutSceneRoutine = StartRoutine(Frame());
}

Engine::Routine CutSceneHandlerBase::CutSceneFlowRoutine() {
    co_yield nullptr;
}

Engine::Routine CutSceneHandlerBase::Frame() {
    if (!GameSettings::Get().GameSessionSchedulerEnabled()) {
        co_yield Engine::WaitForSeconds{kUnscheduledDelaySeconds};
    }
    // Comes after the delay, so the player keeps the controls during those 5 s.
    ShowIslandControls(0);
    co_yield CutSceneFlowRoutine();
    EndRun();
}

void CutSceneHandlerBase::OnDisable() {
    if (_running) {
        EndRun();
    }
}

void CutSceneHandlerBase::EndRun() {
    ShowIslandControls(1);
    _running = false;
    // Emptied before the call: a callback that starts another run stores its own `_finished`,
    // which clearing afterwards would wipe out.
    if (std::function<void()> finished = std::exchange(_finished, nullptr)) {
        finished();
    }
}

}  // namespace Game
