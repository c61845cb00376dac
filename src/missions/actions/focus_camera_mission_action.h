#pragma once

// The camera focus of a mission: the component a mission holds as its show action and as its
// complete action. It works out the mission's camera target (the mission's own focus, else the
// way off the level toward the mission's island), flies the game camera there through the island
// action queue, and points a hint arrow at the target (a UI arrow at the mission's HUD focus when
// there is nothing to fly to). The arrow stays until the mission removes its hints or its life
// time from the settings runs out.

#include <functional>
#include <memory>
#include <tuple>

#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/object_silhouette.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class BaseMission;

class FocusCameraMissionAction : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    // Turns the mission's focus (or none) into the final target.
    using TargetFunction = std::function<Engine::Transform*(Engine::Transform*)>;

    // A UI arrow disappears after this many seconds of real time.
    static constexpr float kHintUILifeSeconds = 2;

    void SetTarget(Engine::Transform* cameraFocus, TargetFunction getCameraFocus,
                   Engine::UI::RectTransform* cameraFocusUI = nullptr);

    // The target function's answer; without one (and unless the fallback is switched off, for
    // every level or for battle zones) the way off the level toward the mission's island.
    virtual Engine::Transform* GetCameraTarget(bool useFallback = true);

    // Queues the focus as an island action; the queue runs it with the tutorial delay.
    virtual void Execute(Callback focusCallback, Callback finishCallback, bool useFallback);

    // Queues a plain focus unless one waits already; then `callback` runs at once.
    void Execute(Callback callback = nullptr);

    // Runs the focus now: the hints shown, the camera flown to the target (after the tutorial
    // delay when `useDelay`); `focusCallback` runs once the camera is there and `finishCallback`
    // once it is back. Without a target both run at once.
    void ExecuteExternal(Callback focusCallback, Callback finishCallback, bool useDelay,
                         bool useFallback);

    // The hints again when there is no arrow yet (the mission's condition asked for it).
    void TryShowHints();

    // The arrow, the UI arrow and the silhouette destroyed.
    void RemoveHints();
    void RemoveHintUI();

    // True while a camera focus of this action runs.
    bool IsActive() const { return _isActive; }

    // The arrow is shown (one whose life time ran out has gone back to its pool).
    bool HasHintArrow() const;

    bool HasHintArrowUI() const { return static_cast<bool>(_hintArrowUI); }

    template <class Self = FocusCameraMissionAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_showArrow", &Self::_showArrow),
            Field("_showArrowUI", &Self::_showArrowUI),
            Field("_arrowOffset", &Self::_arrowOffset),
            Field("_arrowOffsetUI", &Self::_arrowOffsetUI),
            Field("_additionalDelayTime", &Self::_additionalDelayTime),
            Field("_additionalFocusTime", &Self::_additionalFocusTime),
            Field("_vfx", &Self::_vfx),
            Field("_disableCameraFallback", &Self::_disableCameraFallback),
            Field("_disableCameraFallbackInBattleZone", &Self::_disableCameraFallbackInBattleZone),
        };
    }

protected:
    void OnDestroy() override { RemoveHints(); }

private:
    void ShowHints(Engine::Transform& target);
    void ShowHintsUI(const Engine::UI::RectTransform& rect);
    void OnArrived(const Engine::Ref<Engine::SceneObject>& target);
    void EndAtOnce(const Callback& focusCallback, const Callback& finishCallback);
    Engine::Routine RemoveHintUIAfterDelay();
    // The mission on the same object, looked up once.
    BaseMission* OwnMission();

    bool _showArrow = true;
    bool _showArrowUI = false;
    Engine::Vector3 _arrowOffset;
    Engine::Vector3 _arrowOffsetUI;
    float _additionalDelayTime = 0;
    float _additionalFocusTime = 0;
    CustomVfxType _vfx = CustomVfxType::None;
    bool _disableCameraFallback = false;
    bool _disableCameraFallbackInBattleZone = false;

    Engine::Ref<Engine::SceneObject> _cameraFocus;
    Engine::Ref<Engine::SceneObject> _cameraFocusUI;
    TargetFunction _target;
    Engine::Ref<HintArrow> _hintArrow;
    Engine::Ref<HintArrowUI> _hintArrowUI;
    Engine::Ref<ObjectSilhouette> _silhouette;
    Engine::RoutineHandle _hintUIRoutine;
    bool _isActive = false;
    // Not owned: the mission lives on the same object.
    std::weak_ptr<BaseMission> _baseMission;
};

RUNTIME_TYPE_NAME(FocusCameraMissionAction, "Game.FocusCameraMissionAction")

// The conversions of FocusCameraMissionAction's fields compile once, in
// focus_camera_mission_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FocusCameraMissionAction);

}  // namespace Game
