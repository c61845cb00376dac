#pragma once

// The one game camera of the islands: a scene singleton of the persistent first scene that every
// island loaded beside it drives. The rig is a root object (placed and yawed here), an anchor
// whose local position carries the sea roll, a shake anchor whose local position carries the
// shake, and the engine camera, whose local rotation carries the pitch and whose viewing
// direction defines the follow offset.
//
// - Follow: after all objects moved, the rig sits rigidly at the target's point minus the
//   viewing direction times the distance, pulled inside the level's bound on x and z.
// - A new target blends distance and angles to the target's own over 0.5 s on the transition
//   curve; a new blend replaces a running one.
// - One focus at a time flies to points of interest, holds on each and flies back; a request
//   while one runs answers its callbacks at once. Stopping a running focus (a level start,
//   Deinit) ends it as finished: the stick and the bound come back and `finished` runs once.
// - One shake at a time; the sea roll rocks the anchor.
// - On wake the field of view and the orthographic size fit the screen's shape against a
//   reference portrait screen of 1080 x 1920.

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/bounds.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/camera_target.h"
#include "world/shake_type.h"

namespace Game {

class CameraBound;

// One kind of shake, as the scene describes it.
struct Shake {
    ShakeType _type = ShakeType::Default;
    float _amplitude = 1;
    // Seconds for all the moves together.
    float _time = 0.3f;
    // Moves; the last one goes back to rest.
    int _count = 3;
    // The amplitude's envelope over the moves, read at move number / count.
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Constant(0, 1, 1);

    template <class Self = Shake>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_amplitude", &Self::_amplitude),
                          Field("_time", &Self::_time), Field("_count", &Self::_count),
                          Field("_curve", &Self::_curve)};
    }
};

class GameplayCamera : public Loomwork::Singleton<GameplayCamera> {
public:
    // Development preferences (integers, non-zero is on).
    static constexpr const char* kBlockCameraFocusDebug = "block_camera_focus_debug";
    static constexpr const char* kBlockCameraFocusOnLevelStartDebug =
        "block_camera_focus_on_level_start_debug";
    // The two switches as the preferences hold them; setting one saves the preferences, so it
    // holds across restarts.
    [[nodiscard]] static bool BlockCameraFocusDebug();
    static void SetBlockCameraFocusDebug(bool value);
    [[nodiscard]] static bool BlockCameraFocusOnLevelStartDebug();
    static void SetBlockCameraFocusOnLevelStartDebug(bool value);

    static constexpr float kTargetTransitionSeconds = 0.5f;
    static constexpr float kMoveSeconds = 1;

    using Callback = std::function<void()>;
    using ReleaseHandler = std::function<bool()>;
    using FocusList = std::vector<Engine::Ref<Engine::SceneObject>>;

    // After the screen adaptation, with the new vertical field of view or orthographic size.
    Runtime::Event<float> FovChanged;
    Runtime::Event<float> OrthographicSizeChanged;

    // Setting the current target again does nothing, even when its distance or angle changed;
    // another one is stored and, when it is a live component, blended to. None stops following.
    ICameraTarget* Target() const { return _target; }

    void SetTarget(ICameraTarget* target);

    // A target is set and is a live scene component.
    bool HasTarget() const;

    const Engine::Ref<Engine::Camera>& Camera() const { return _camera; }

    const Engine::Ref<CameraBound>& Bound() const { return _cameraBound; }

    void SetBound(Engine::Ref<CameraBound> bound) { _cameraBound = std::move(bound); }

    Engine::Vector2 ReferenceScreenSize() const { return {_referenceWidth, _referenceHeight}; }

    float ReferenceScreenAspect() const { return _referenceWidth / _referenceHeight; }

    float Distance() const { return _distance; }

    // Mission code waits for the focus to end before it tears old missions down.
    bool FocusActionActive() const { return _focusRoutine.IsRunning(); }

    // The game manager's initialisation and teardown.
    void Init();
    void Deinit();

    // The rig at once at the follow position of `point` at the current distance.
    void MoveToPosition(const Engine::Vector3& point);

    // The follow position of `point`: the bound's pull on x and z (which fades in again after a
    // focus), minus the viewing direction times the distance.
    Engine::Vector3 CalculatePosition(const Engine::Vector3& point);
    Engine::Vector3 CalculatePosition(Engine::Vector3 point, float distance);

    // A 0.5 s move to a new distance.
    void ChangeDistance(float value);

    // Dropped for None, while a shake runs, and for a kind without an entry.
    void DoShake(ShakeType type, float shakePower, float delay);

    // Whether a shake runs now.
    bool Shaking() const { return _shakeRoutine.IsRunning(); }

    void DoShakeCrystalPortal() { DoShake(ShakeType::CrystalPortal, 1, 0); }

    void StartSeaRollen(float amplitude);
    void StopSeaRollen();

    // A focus on one point; see FocusTargets.
    Engine::RoutineHandle FocusTarget(Engine::Ref<Engine::SceneObject> target, float delayTime,
                                      float focusTime, Callback focused, Callback finished,
                                      ReleaseHandler releaseHandler, bool waitGameSessionStart);

    // Waits for the session when asked and for a target, then after `delayTime` flies to each
    // live entry, calls `focused` and holds (until `releaseHandler` answers true, else
    // `focusTime` seconds), flies back and calls `finished`. While a focus runs, `focused` and
    // `finished` run at once and the running focus's handle comes back.
    Engine::RoutineHandle FocusTargets(FocusList targets, float delayTime, float focusTime,
                                       Callback focused, Callback finished,
                                       ReleaseHandler releaseHandler, bool waitGameSessionStart);

    // A focus from the hero to `target` for the tutorials' focus time.
    void FocusFromPlayerTo(Engine::Ref<Engine::SceneObject> target);

    // Ends a running focus as finished (stick and bound back, `finished` once) and follows again.
    void StopFocusRoutine();

    // For cut scenes: once the island plays and the camera has a target, ChangeTargetRoutine.
    Engine::Routine TryChangeTargetRoutine(ICameraTarget* target);
    // For tutorials: lets go of the target, flies to `target` and follows it.
    Engine::Routine ChangeTargetRoutine(ICameraTarget* target);

    void EnableJoystick(bool enabled);

    static float CalculateVerticalFov(float horizontalFov, float aspect);
    static float CalculateHorizontalFov(float verticalFov, float aspect);
    // Stores the horizontal view of the camera's current settings (an editing aid).
    void RecalculateHorizontalFov();

    // A rig built in code in `scene`: root, anchor, shake anchor and a camera tagged
    // "MainCamera" with the scene's field of view, one shake entry per kind, configured before
    // it wakes (and adapts the view to the screen).
    static Engine::Ref<GameplayCamera> CreateRig(Engine::Scene scene, float fieldOfView = 60);

    // The rig's parts, for scenes built in code.
    void SetRig(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::SceneObject> anchor,
                Engine::Ref<Engine::SceneObject> shakeAnchor);

    void SetShakes(std::vector<Shake> shakes) { _shakes = std::move(shakes); }

    void SetTransitionCurve(Engine::AnimationCurve curve) { _transitionCurve = std::move(curve); }

    template <class Self = GameplayCamera>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_distance", &Self::_distance),
                          Field("_initialDistance", &Self::_initialDistance),
                          Field("_transitionCurve", &Self::_transitionCurve),
                          Field("_anchor", &Self::_anchor),
                          Field("_shakeAnchor", &Self::_shakeAnchor),
                          Field("_shakes", &Self::_shakes),
                          Field("_keepBounds", &Self::_keepBounds),
                          Field("_boundsFactor", &Self::_boundsFactor),
                          Field("_camera", &Self::_camera),
                          Field("_referenceWidth", &Self::_referenceWidth),
                          Field("_referenceHeight", &Self::_referenceHeight),
                          Field("_horizontalFov", &Self::_horizontalFov),
                          Field("_orthographicSize", &Self::_orthographicSize)};
    }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Transform& Root() const;
    Engine::Vector3 ViewDirection() const;
    void AdaptToScreen();
    void StartTargetTransition();
    void EndFocus();
    void FinishStoppedFocus();
    Engine::Routine TargetTransitionRoutine();
    Engine::Routine MoveToPointRoutine(Engine::Vector3 point);
    Engine::Routine MoveToTargetRoutine(ICameraTarget* target,
                                        Engine::Ref<Engine::Component> alive);
    Engine::Routine ChangeDistanceRoutine(Engine::Vector3 from, Engine::Vector3 to);
    Engine::Routine FocusRoutine(FocusList targets, float delayTime, float focusTime,
                                 Callback focused, ReleaseHandler releaseHandler,
                                 bool waitGameSessionStart);
    Engine::Routine ShakeRoutine(Shake shake, float shakePower, float delay);
    Engine::Routine SeaRollenRoutine(float amplitude);
    Engine::Routine StartUpZoomRoutine();
    Engine::Routine FocusBlockRoutine();

    float _distance = 10;
    float _initialDistance = 30;
    Engine::AnimationCurve _transitionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<Engine::SceneObject> _shakeAnchor;
    std::vector<Shake> _shakes;
    bool _keepBounds = true;
    // Grows on every bounded computation; only its value clamped to [0, 1] is kept.
    float _boundsFactor = 1;
    bool _followTarget = true;
    ICameraTarget* _target = nullptr;
    // The target as a component, for the live test; unset for a target that is none.
    Engine::Ref<Engine::Component> _targetComponent;
    Engine::Ref<CameraBound> _cameraBound;
    Engine::Ref<Engine::Camera> _camera;
    float _referenceWidth = 1080;
    float _referenceHeight = 1920;
    float _horizontalFov = 35.9834f;
    float _orthographicSize = 960;
    bool _shouldTempBlockCameraFocus = false;

    Engine::RoutineHandle _focusRoutine;
    // The running focus's `finished`, until it has run.
    Callback _focusFinished;
    Engine::RoutineHandle _transitionRoutine;
    Engine::RoutineHandle _shakeRoutine;
    Engine::RoutineHandle _seaRollenRoutine;
};

RUNTIME_TYPE_NAME(Shake, "Game.Shake");
RUNTIME_TYPE_NAME(GameplayCamera, "Game.GameplayCamera");

// The conversions of GameplayCamera's fields compile once, in gameplay_camera.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameplayCamera);

}  // namespace Game
