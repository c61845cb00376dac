/*
 * Hands a queued focus to the gameplay camera and lets the camera's two callbacks drive the
 * action: first focused, then completed. With no target or no camera, Execute takes both steps
 * itself, in the same order, so the action still ends.
 */
#include "world/view/focus_camera_actions.h"

#include <memory>

#include "world/view/gameplay_camera.h"

namespace Game {

BaseFocusCameraAction::BaseFocusCameraAction(Engine::Ref<Engine::SceneObject> target,
                                             float delayTime, float focusTime, Callback focused,
                                             Callback finished, ReleaseHandler releaseHandler)
    : GameSessionAction(GameSessionActionType::FocusCameraAction)
    , _target(std::move(target))
    , _delayTime(delayTime)
    , _focusTime(focusTime)
    , _focused(std::move(focused))
    , _finished(std::move(finished))
    , _releaseHandler(std::move(releaseHandler)) {}

void BaseFocusCameraAction::Execute() {
    const auto camera = GameplayCamera::Instance();
    if (!_target || !camera) {
        SetFocused();
        SetCompleted();
        return;
    }
    // The callbacks hold the action, which may outlive the queue.
    const auto self = std::static_pointer_cast<BaseFocusCameraAction>(shared_from_this());
    camera->FocusTarget(
        _target, _delayTime, _focusTime, [self] { self->SetFocused(); },
        [self] { self->SetCompleted(); }, _releaseHandler, false);
}

void BaseFocusCameraAction::SetFocused() {
    if (_focused) {
        _focused();
    }
}

void BaseFocusCameraAction::SetCompleted() {
    // A completion after the first is ignored, so `finished` does not run again. The base call
    // comes last, which means the action still counts as uncompleted while `finished` runs.
    if (IsCompleted()) {
        return;
    }
    if (_finished) {
        _finished();
    }
    GameSessionAction::SetCompleted();
}

}  // namespace Game
