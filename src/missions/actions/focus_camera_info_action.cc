/*
 * Runs the camera focus of an info point either through the session action queue or directly.
 * Execute only wraps the component in an action and queues it; ExecuteExternal resolves the
 * target, marks the focus active and hands the camera a finish handler that clears the mark and
 * calls back.
 */
#include "missions/actions/focus_camera_info_action.h"

#include <memory>
#include <utility>

#include "missions/actions/mission_session_actions.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void FocusCameraInfoAction::Execute() {
    auto action = std::make_shared<FocusCameraInfoGameSessionAction>(
        Engine::Ref<FocusCameraInfoAction>::From(this));
    MissionServices::Current().AddGameSessionAction(std::move(action));
}

void FocusCameraInfoAction::ExecuteExternal(Callback callback) {
    Engine::Ref<Engine::SceneObject> target = _target;
    // The getter is asked anew on each run, so its answer may change between runs; it may also
    // return null.
    if (!target && _getTargetAction) {
        if (Engine::Transform* found = _getTargetAction()) {
            target = found->SceneObject();
        }
    }
    const auto camera = GameplayCamera::Instance();
    if (!target || !camera) {
        // Nothing will fly, so the caller is answered here and does not wait for a focus that
        // never starts.
        _isActive = false;
        if (callback) {
            callback();
        }
        return;
    }
    // Set before the camera is called, because a camera that refuses the focus may run the finish
    // handler inside the call.
    _isActive = true;
    const float focusTime = GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime()
                            + _additionalFocusTime;
    // The camera may outlast this component, so the handler locks a weak pointer and runs the
    // callback either way.
    const std::weak_ptr<FocusCameraInfoAction> weak =
        Engine::Ref<FocusCameraInfoAction>::From(this).Shared();
    static_cast<void>(camera->FocusTarget(
        target, 0, focusTime, nullptr,
        [weak, callback = std::move(callback)] {
            if (const auto self = weak.lock()) {
                self->_isActive = false;
            }
            if (callback) {
                callback();
            }
        },
        nullptr, false));
}

RUNTIME_RECORD_CONVERSIONS(FocusCameraInfoAction)

void RegisterFocusCameraInfoActionComponentTypes() {
    Engine::ComponentTypes::Register<FocusCameraInfoAction>();
}

}  // namespace Game
