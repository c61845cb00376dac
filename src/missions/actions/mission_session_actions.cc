/*
 * Queued session actions that hand their work to a component or the store area and complete when
 * that work reports back. The focus actions hold their component weakly, since it may go while
 * they wait, and look it up again in Execute. A missing component or store area leads straight to
 * completion.
 */
#include "missions/actions/mission_session_actions.h"

#include <utility>

#include "missions/actions/focus_camera_info_action.h"
#include "missions/actions/focus_camera_mission_action.h"
#include "save/current_save.h"
#include "save/store_area.h"

namespace Game {

namespace {

// A component can be marked destroyed while something still holds it, so a successful lock is not
// enough. The returned pointer keeps it alive for the caller's scope.
template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& component) {
    auto found = component.lock();
    return found && !found->IsDestroyed() ? found : nullptr;
}

}  // namespace

FocusCameraMissionGameSessionAction::FocusCameraMissionGameSessionAction(
    const Engine::Ref<FocusCameraMissionAction>& action, Callback focusCallback,
    Callback finishCallback, bool useFallback)
    : GameSessionAction(GameSessionActionType::FocusCameraMission)
    , _action(action.Shared())
    , _focusCallback(std::move(focusCallback))
    , _finishCallback(std::move(finishCallback))
    , _useFallback(useFallback) {}

void FocusCameraMissionGameSessionAction::Execute() {
    const auto action = Live(_action);
    if (!action) {
        if (_focusCallback) {
            _focusCallback();
        }
        if (_finishCallback) {
            _finishCallback();
        }
        SetCompleted();
        return;
    }
    // The lambda owns this action, so it lives until the focus has finished. The finish callback
    // runs before completion, in the same order as in the branch above.
    auto finish = [self = shared_from_this(), finished = _finishCallback] {
        if (finished) {
            finished();
        }
        self->SetCompleted();
    };
    action->ExecuteExternal(_focusCallback, std::move(finish), true, _useFallback);
}

FocusCameraSimpleGameSessionAction::FocusCameraSimpleGameSessionAction(
    const Engine::Ref<FocusCameraMissionAction>& action, Callback callback)
    : GameSessionAction(GameSessionActionType::FocusCameraSimple)
    , _action(action.Shared())
    , _callback(std::move(callback)) {}

void FocusCameraSimpleGameSessionAction::Execute() {
    if (const auto action = Live(_action)) {
        // No focus callback is passed and the fallback is always on, whereas the mission focus
        // takes both from its caller.
        action->ExecuteExternal(nullptr, CompletionCallback(), false, true);
    } else {
        SetCompleted();
    }
}

void FocusCameraSimpleGameSessionAction::SetCompleted() {
    if (IsCompleted()) {
        return;
    }
    // The field is emptied before the call. IsCompleted is still false at this point, so a
    // callback that came back into SetCompleted would otherwise be run again.
    if (auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
    GameSessionAction::SetCompleted();
}

FocusCameraInfoGameSessionAction::FocusCameraInfoGameSessionAction(
    const Engine::Ref<FocusCameraInfoAction>& action)
    : GameSessionAction(GameSessionActionType::FocusCameraInfo)
    , _action(action.Shared()) {}

void FocusCameraInfoGameSessionAction::Execute() {
    if (const auto action = Live(_action)) {
        action->ExecuteExternal(CompletionCallback());
    } else {
        SetCompleted();
    }
}

TryShowVipScreenAction::TryShowVipScreenAction(std::string actionSource,
                                               ActionInitiator actionInitiator)
    : GameSessionAction(GameSessionActionType::TryShowVipScreen)
    , ActionSource(std::move(actionSource))
    , Initiator(actionInitiator) {}

void TryShowVipScreenAction::Execute() {
    if (const auto save = CurrentSaveArea<StoreArea>()) {
        save->TryShowVipScreen(ActionSource, Initiator, CompletionCallback());
    } else {
        SetCompleted();
    }
}

}  // namespace Game
