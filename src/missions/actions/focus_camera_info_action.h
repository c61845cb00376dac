#pragma once

// The camera focus of an info point (a pier's information, a monument, a clickable message):
// queued as an island action, it flies the camera to its target without delay for the tutorial
// focus time plus its own extra time. The target is set by the designer or given in code.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class FocusCameraInfoAction : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using TargetGetter = std::function<Engine::Transform*()>;

    // Queues the focus in the island queue.
    void Execute();

    // Asked for the target when no designer target is set.
    void SetTarget(TargetGetter getTarget) { _getTargetAction = std::move(getTarget); }

    // Runs the focus now; `callback` once the camera is back, or at once without a target.
    void ExecuteExternal(Callback callback);

    bool IsActive() const { return _isActive; }

    template <class Self = FocusCameraInfoAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_additionalFocusTime", &Self::_additionalFocusTime),
                          Field("_target", &Self::_target)};
    }

private:
    float _additionalFocusTime = 0;
    Engine::Ref<Engine::SceneObject> _target;
    TargetGetter _getTargetAction;
    bool _isActive = false;
};

RUNTIME_TYPE_NAME(FocusCameraInfoAction, "Game.FocusCameraInfoAction")

// The conversions of FocusCameraInfoAction's fields compile once, in focus_camera_info_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FocusCameraInfoAction);

}  // namespace Game
