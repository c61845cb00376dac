/*
 * Places and turns the camera rig through routines that share a few fields. SetTarget stores what
 * to look at and starts a blend that changes only the distance and the two rotations, while
 * LateUpdate turns those into the root's position as long as _followTarget holds. A focus clears
 * _followTarget, flies the root itself and hands control back at its end. Both ways of moving go
 * through CalculatePosition, which applies the level's bound and the offset along the view. Stored
 * routine handles tell whether a focus, shake or sea roll is running, so they must be cleared or
 * replaced with care.
 */
#include "world/view/gameplay_camera.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "extensions/scene/game_camera.h"
#include "framework/splash/loom_app_splash.h"
#include "game/play/game_session.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/mathf.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/joystick.h"
#include "world/view/camera_bound.h"
#include "world/view/world_view_component_types.h"

// Waits that hold a lambda are made in statements of their own: this compiler mishandles a
// lambda made inside a co_yield expression.

namespace Game {
namespace {

// The start-up zoom runs once per process.
bool g_firstStart = true;

RUNTIME_PROCESS_RESET(Game, [] { g_firstStart = true; });

bool IsDevelopmentBuild() {
    return Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild();
}

// Serves as the predicate of the session waits. No session counts as not running, so a wait begun
// before the session exists simply goes on waiting.
bool GameSessionRunning() {
    const auto session = GameSession::Instance();
    return session && session->IsRunning();
}

// Focus callbacks must not break the flight: what they raise is logged and the routine goes on.
void InvokeGuarded(const GameplayCamera::Callback& callback) {
    // Empty callbacks are allowed: FocusFromPlayerTo passes none at all. Calling an empty
    // std::function would throw and put a pointless exception in the log.
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// The cast gives null both for a null target and for one that is not an Engine::Component.
// HasTarget then answers false for it, even if the raw pointer is set.
Engine::Ref<Engine::Component> AsComponent(ICameraTarget* target) {
    return Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(target));
}

}  // namespace

void GameplayCamera::SetTarget(ICameraTarget* target) {
    if (target == _target) {
        return;
    }
    // The pointer and its component reference change together, because HasTarget judges the first
    // by the second. With null no blend starts, and LateUpdate stops placing the rig.
    _target = target;
    _targetComponent = AsComponent(target);
    if (HasTarget()) {
        StartTargetTransition();
    }
}

// The raw pointer alone cannot show that its object was destroyed, so the component reference is
// asked too. Check this before each use of _target that follows a wait.
bool GameplayCamera::HasTarget() const {
    return _target != nullptr && static_cast<bool>(_targetComponent);
}

void GameplayCamera::Init() {
    if (_camera) {
        _camera->SetEnabled(true);
    }
}

void GameplayCamera::Deinit() {
    SetTarget(nullptr);
    if (_camera) {
        _camera->SetTargetTexture({});
    }
    // Must come before StopAllRoutines. It acts only while the focus handle reports a running
    // routine, so stopping everything first would lose the pending `finished` and leave the stick
    // switched off.
    FinishStoppedFocus();
    StopAllRoutines();
    _focusRoutine = {};
    _transitionRoutine = {};
    _shakeRoutine = {};
    _seaRollenRoutine = {};
}

Engine::Transform& GameplayCamera::Root() const {
    return SceneObject()->Transform();
}

// The camera's forward direction combines the root's yaw with its own pitch, so a running blend
// changes the follow offset too. Without a camera the root's forward stands in.
Engine::Vector3 GameplayCamera::ViewDirection() const {
    return _camera ? _camera->Transform().Forward() : Root().Forward();
}

void GameplayCamera::MoveToPosition(const Engine::Vector3& point) {
    Root().SetPosition(CalculatePosition(point, _distance));
}

Engine::Vector3 GameplayCamera::CalculatePosition(const Engine::Vector3& point) {
    return CalculatePosition(point, _distance);
}

Engine::Vector3 GameplayCamera::CalculatePosition(Engine::Vector3 point, float distance) {
    if (_cameraBound && _keepBounds) {
        // The pull fades back in over a fixed number of computations after a focus reset it.
        _boundsFactor = std::clamp(_boundsFactor + 2 * Engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
        const Engine::Bounds bounds = _cameraBound->Bounds();
        const Engine::Vector3 min = bounds.Min();
        const Engine::Vector3 max = bounds.Max();
        // The factor scales the way back to the bound. With a maximum x of 10, a point at 12 and a
        // factor of 0.5, x becomes 12 + (10 - 12) * 0.5 = 11. At 1 it lies on the edge, and y is
        // never changed.
        point.x += (std::clamp(point.x, min.x, max.x) - point.x) * _boundsFactor;
        point.z += (std::clamp(point.z, min.z, max.z) - point.z) * _boundsFactor;
    }
    return point - ViewDirection() * distance;
}

void GameplayCamera::ChangeDistance(float value) {
    const Engine::Vector3 from = Root().Position();
    // Old minus new distance gives the way along the view: from 10 to 7 the rig moves 3 forward.
    // _distance takes the new value at once, before the move has been made.
    const Engine::Vector3 to = from + ViewDirection() * (_distance - value);
    _distance = value;
    StartRoutine(ChangeDistanceRoutine(from, to));
}

Engine::Routine GameplayCamera::ChangeDistanceRoutine(Engine::Vector3 from, Engine::Vector3 to) {
    float t = 0;
    while (t < 1) {
        // Rises by 2 per second, hence half a second in all. The clamp below makes the last step
        // land exactly on `to` when a long frame carries t past 1.
        t += 2 * Engine::Time::DeltaTime();
        Root().SetPosition(Engine::Vector3::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
        co_yield nullptr;
    }
}

void GameplayCamera::StartTargetTransition() {
    // One blend at a time: a new target's blend replaces the one still running.
    StopRoutine(_transitionRoutine);
    _transitionRoutine = StartRoutine(TargetTransitionRoutine());
}

// Writes the distance and the angles but no position; that follows from them in LateUpdate. It
// works on its own copies of the target and its live test, so a change of _target does not affect
// a blend already running.
Engine::Routine GameplayCamera::TargetTransitionRoutine() {
    ICameraTarget* target = _target;
    const Engine::Ref<Engine::Component> alive = _targetComponent;
    const float startDistance = _distance;
    const Engine::Quaternion startRoot = Root().Rotation();
    const Engine::Quaternion startCamera =
        _camera ? _camera->Transform().LocalRotation() : Engine::Quaternion::Identity();
    float t = 0;
    // `target` is a raw pointer, so `alive` has to be tested after every yield before it is used
    // again. A target destroyed midway ends the blend where it stands.
    while (t < 1 && alive) {
        // Angle and distance are read anew each frame, so a target that changes them during the
        // blend is still met. The y angle turns the root and the x angle tilts the camera, which
        // keeps yaw and pitch apart.
        const Engine::Vector2 angle = target->Angle();
        const Engine::Quaternion goalRoot =
            Engine::Quaternion::AngleAxis(angle.y, Engine::Vector3::Up());
        const Engine::Quaternion goalCamera =
            Engine::Quaternion::AngleAxis(angle.x, Engine::Vector3::Right());
        t += Engine::Time::DeltaTime() / kTargetTransitionSeconds;
        const float a = _transitionCurve.Evaluate(t);
        // From 30 to a target's 10, a curve value of 0.25 gives 30 + 0.25 * (10 - 30) = 25. The
        // clamp keeps a curve that overshoots from pushing the distance past either end.
        _distance =
            startDistance + std::clamp(a, 0.0f, 1.0f) * (target->Distance() - startDistance);
        Root().SetRotation(Engine::Quaternion::Slerp(startRoot, goalRoot, a));
        if (_camera) {
            _camera->Transform().SetLocalRotation(
                Engine::Quaternion::Slerp(startCamera, goalCamera, a));
        }
        co_yield nullptr;
    }
}

Engine::Routine GameplayCamera::MoveToPointRoutine(Engine::Vector3 point) {
    const Engine::Vector3 start = Root().Position();
    float t = 0;
    while (t < 1) {
        t += Engine::Time::DeltaTime() / kMoveSeconds;
        const float a = std::clamp(_transitionCurve.Evaluate(t), 0.0f, 1.0f);
        // The goal is computed again each frame because it can shift during the flight: the
        // bound's pull fades in on the way back, and a blend may change the distance or view. The
        // start stays fixed, so a curve value of 1 lands on the goal.
        Root().SetPosition(start + (CalculatePosition(point, _distance) - start) * a);
        co_yield nullptr;
    }
}

// Unlike MoveToPointRoutine it follows a moving target and blends the distance along the way. It
// leaves the angles alone; ChangeTargetRoutine gets those from the blend that SetTarget starts
// afterwards.
Engine::Routine GameplayCamera::MoveToTargetRoutine(ICameraTarget* target,
                                                    Engine::Ref<Engine::Component> alive) {
    const Engine::Vector3 start = Root().Position();
    const float startDistance = _distance;
    float t = 0;
    while (t < 1 && alive) {
        t += Engine::Time::DeltaTime() / kMoveSeconds;
        const float a = std::clamp(_transitionCurve.Evaluate(t), 0.0f, 1.0f);
        // This frame's position uses the previous frame's distance.
        Root().SetPosition(start + (CalculatePosition(target->Position(), _distance) - start) * a);
        _distance = startDistance + a * (target->Distance() - startDistance);
        co_yield nullptr;
    }
}

void GameplayCamera::DoShake(ShakeType type, float shakePower, float delay) {
    // A shake still waiting out its delay counts as running too, so it also keeps later ones out.
    if (type == ShakeType::None || _shakeRoutine.IsRunning()) {
        return;
    }
    const auto found = std::find_if(_shakes.begin(), _shakes.end(),
                                    [type](const Shake& shake) { return shake._type == type; });
    if (found == _shakes.end()) {
        return;
    }
    _shakeRoutine = StartRoutine(ShakeRoutine(*found, shakePower, delay));
}

// Takes the entry by value, since the routine lives on across frames while SetShakes may replace
// the list it was found in.
Engine::Routine GameplayCamera::ShakeRoutine(Shake shake, float shakePower, float delay) {
    if (delay > 0) {
        co_yield Engine::WaitForSeconds{delay};
    }
    const int n = shake._count;
    // Counts down so that i == 0 marks the move back to rest. With three moves the curve is read
    // at 1/3, 2/3 and 1, though the last reading has no effect because that goal is zero. A count
    // of zero or less makes no move, and so never divides by it.
    for (int i = n - 1; i >= 0; --i) {
        const Engine::Vector3 direction = Engine::Random::OnUnitSphere();
        const float amplitude =
            shakePower * shake._amplitude
            * shake._curve.Evaluate(static_cast<float>(n - i) / static_cast<float>(n));
        const Engine::Vector3 goal = i == 0 ? Engine::Vector3{} : direction * amplitude;
        float t = 0;
        while (t < 1) {
            // Moves of no length end in one frame; a frame without time leaves the anchor.
            t = shake._time > 0
                    ? std::clamp(t + Engine::Time::DeltaTime() * n / shake._time, 0.0f, 1.0f)
                    : 1.0f;
            if (_shakeAnchor) {
                Engine::Transform& anchor = _shakeAnchor->Transform();
                // Starts from where the anchor is now, not from where the move began, so each
                // frame covers the share t of what is left. With steps of 0.2 that is 20% at
                // first, then 40% of the rest, 52% together; t = 1 reaches the goal.
                anchor.SetLocalPosition(Engine::Vector3::Lerp(anchor.LocalPosition(), goal, t));
            }
            co_yield nullptr;
        }
    }
}

void GameplayCamera::StartSeaRollen(float amplitude) {
    // A second call while the roll runs is dropped, so the first amplitude stays until
    // StopSeaRollen.
    if (!_seaRollenRoutine.IsRunning()) {
        _seaRollenRoutine = StartRoutine(SeaRollenRoutine(amplitude));
    }
}

void GameplayCamera::StopSeaRollen() {
    StopRoutine(_seaRollenRoutine);
}

Engine::Routine GameplayCamera::SeaRollenRoutine(float amplitude) {
    while (true) {
        if (_anchor) {
            // Swings between -amplitude and +amplitude, one full wave in about 6.28 s. It moves
            // the outer anchor and the shake moves the inner one, so the two add up without
            // overwriting each other.
            _anchor->Transform().SetLocalPosition(
                Engine::Vector3::Up()
                * (static_cast<float>(std::sin(Engine::Time::TimeSinceLevelLoad())) * amplitude));
        }
        co_yield nullptr;
    }
}

Engine::RoutineHandle GameplayCamera::FocusTarget(Engine::Ref<Engine::SceneObject> target,
                                                  float delayTime, float focusTime,
                                                  Callback focused, Callback finished,
                                                  ReleaseHandler releaseHandler,
                                                  bool waitGameSessionStart) {
    return FocusTargets({std::move(target)}, delayTime, focusTime, std::move(focused),
                        std::move(finished), std::move(releaseHandler), waitGameSessionStart);
}

Engine::RoutineHandle GameplayCamera::FocusTargets(FocusList targets, float delayTime,
                                                   float focusTime, Callback focused,
                                                   Callback finished, ReleaseHandler releaseHandler,
                                                   bool waitGameSessionStart) {
    if (IsDevelopmentBuild() && (_shouldTempBlockCameraFocus || BlockCameraFocusDebug())) {
        // A blocked focus becomes an empty one instead of being refused. FocusRoutine then still
        // runs both callbacks, so callers that wait for `finished` go on as usual.
        targets.clear();
    }
    if (FocusActionActive()) {
        if (focused) {
            focused();
        }
        if (finished) {
            finished();
        }
        return _focusRoutine;
    }
    // Kept in a member so that FinishStoppedFocus can still call it after stopping the routine. It
    // has to be set before the start, because an empty focus uses it up in the routine's first
    // step.
    _focusFinished = std::move(finished);
    _focusRoutine =
        StartRoutine(FocusRoutine(std::move(targets), delayTime, focusTime, std::move(focused),
                                  std::move(releaseHandler), waitGameSessionStart));
    return _focusRoutine;
}

Engine::Routine GameplayCamera::FocusRoutine(FocusList targets, float delayTime, float focusTime,
                                             Callback focused, ReleaseHandler releaseHandler,
                                             bool waitGameSessionStart) {
    if (releaseHandler && focusTime > 0) {
        Runtime::Console::LogError(
            "You have release handler for focus camera action, but focus time is not 0. It will "
            "be ignored.");
    }
    if (targets.empty()) {
        _followTarget = true;
        InvokeGuarded(focused);
        InvokeGuarded(std::exchange(_focusFinished, nullptr));
        co_return;
    }
    if (waitGameSessionStart) {
        Engine::WaitUntil running{&GameSessionRunning};
        co_yield std::move(running);
    }
    // A focus needs a target to fly back to, so it does not begin without one. During these waits
    // the camera keeps following and the stick keeps working.
    Engine::WaitUntil targeted{[this] {
        return HasTarget();
    }};
    co_yield std::move(targeted);
    if (delayTime > 0) {
        co_yield Engine::WaitForSeconds{delayTime};
    }
    EnableJoystick(false);
    // Lifting the bound lets the camera reach points outside it. The factor goes to 0 so that the
    // pull eases in on the way back instead of jumping, and clearing _followTarget keeps
    // LateUpdate from overwriting the flight.
    _keepBounds = false;
    _boundsFactor = 0;
    _followTarget = false;
    for (const Engine::Ref<Engine::SceneObject>& entry : targets) {
        // A destroyed entry loses only its flight. `focused` and the hold still happen, so the
        // number of `focused` calls matches the length of the list.
        if (entry) {
            co_yield MoveToPointRoutine(entry->Transform().Position());
        }
        InvokeGuarded(focused);
        if (releaseHandler) {
            Engine::WaitUntil released{releaseHandler};
            co_yield std::move(released);
        } else {
            co_yield Engine::WaitForSeconds{focusTime};
        }
    }
    _keepBounds = true;
    // The target may have gone during the holds. Then there is no flight back, but the stick and
    // the callback are still restored and run below.
    if (HasTarget()) {
        co_yield MoveToPointRoutine(_target->Position());
    }
    // The stick comes back before EndFocus, so that `finished` can switch it off again and have
    // that last.
    EnableJoystick(true);
    EndFocus();
}

void GameplayCamera::EndFocus() {
    // Cleared before `finished` runs, so that it may start the next focus.
    _focusRoutine = {};
    _followTarget = true;
    InvokeGuarded(std::exchange(_focusFinished, nullptr));
}

void GameplayCamera::FocusFromPlayerTo(Engine::Ref<Engine::SceneObject> target) {
    FocusTarget(std::move(target), 0,
                GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), nullptr,
                nullptr, nullptr, false);
}

void GameplayCamera::StopFocusRoutine() {
    // The shared part leaves _followTarget alone, so it is set here. There is no flight back: the
    // next LateUpdate with a live target puts the rig straight at its follow position.
    FinishStoppedFocus();
    _followTarget = true;
}

void GameplayCamera::FinishStoppedFocus() {
    // A focus cut short still ends as finished, so that nobody waits on it forever and the
    // next level can be steered.
    if (!FocusActionActive()) {
        return;
    }
    StopRoutine(_focusRoutine);
    // Cleared before `finished` runs, because FocusTargets would otherwise take this focus for a
    // running one and only answer the callbacks of a new request.
    _focusRoutine = {};
    EnableJoystick(true);
    _keepBounds = true;
    InvokeGuarded(std::exchange(_focusFinished, nullptr));
}

Engine::Routine GameplayCamera::TryChangeTargetRoutine(ICameraTarget* target) {
    // Null changes nothing here, whereas ChangeTargetRoutine called with null lets go of the
    // target and leaves the camera without one.
    if (target == nullptr) {
        co_return;
    }
    Engine::WaitUntil running{&GameSessionRunning};
    co_yield std::move(running);
    Engine::WaitUntil targeted{[this] {
        return HasTarget();
    }};
    co_yield std::move(targeted);
    co_yield ChangeTargetRoutine(target);
}

Engine::Routine GameplayCamera::ChangeTargetRoutine(ICameraTarget* target) {
    // Without a target LateUpdate leaves the root alone; otherwise it would pull the rig back to
    // the old target in every frame of the flight.
    SetTarget(nullptr);
    const Engine::Ref<Engine::Component> alive = AsComponent(target);
    if (alive) {
        co_yield MoveToTargetRoutine(target, alive);
    }
    SetTarget(target);
}

void GameplayCamera::EnableJoystick(bool enabled) {
    if (const auto joystick = Joystick::Instance()) {
        joystick->SetEnabled(enabled);
    }
}

float GameplayCamera::CalculateVerticalFov(float horizontalFov, float aspect) {
    return Loomwork::GameCamera::CalculateVerticalFov(horizontalFov, aspect);
}

float GameplayCamera::CalculateHorizontalFov(float verticalFov, float aspect) {
    return Loomwork::GameCamera::CalculateHorizontalFov(verticalFov, aspect);
}

void GameplayCamera::RecalculateHorizontalFov() {
    if (_camera) {
        _horizontalFov = CalculateHorizontalFov(_camera->FieldOfView(), _camera->Aspect());
    }
}

Engine::Ref<GameplayCamera> GameplayCamera::CreateRig(Engine::Scene scene, float fieldOfView) {
    auto root = Engine::SceneObject::Create("GameplayCamera", scene);
    // Kept inactive while it is put together. Awake calls AdaptToScreen, which returns at once
    // without a camera, so waking before SetRig would leave the view unfitted.
    root->SetActive(false);
    auto anchor = Engine::SceneObject::Create("Anchor", root->Transform());
    auto shakeAnchor = Engine::SceneObject::Create("ShakeAnchor", anchor->Transform());
    auto view = Engine::SceneObject::Create("Camera", shakeAnchor->Transform());
    view->SetTag("MainCamera");
    auto rig = root->AddComponent<GameplayCamera>();
    auto camera = view->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(fieldOfView);
    rig->SetRig(camera, anchor, shakeAnchor);
    std::vector<Shake> shakes;
    // Relies on the kinds from Default to AnimalFormIn having consecutive values. A kind outside
    // that range gets no entry, and DoShake drops it. Time, count and curve keep the defaults of
    // Shake.
    for (int type = static_cast<int>(ShakeType::Default);
         type <= static_cast<int>(ShakeType::AnimalFormIn); ++type) {
        Shake shake;
        shake._type = static_cast<ShakeType>(type);
        shake._amplitude = 0.5f;
        shakes.push_back(shake);
    }
    rig->SetShakes(std::move(shakes));
    root->SetActive(true);
    return rig;
}

void GameplayCamera::SetRig(Engine::Ref<Engine::Camera> camera,
                            Engine::Ref<Engine::SceneObject> anchor,
                            Engine::Ref<Engine::SceneObject> shakeAnchor) {
    _camera = std::move(camera);
    _anchor = std::move(anchor);
    _shakeAnchor = std::move(shakeAnchor);
}

void GameplayCamera::AdaptToScreen() {
    // Also keeps the divisions by width and height below from meeting a zero.
    if (!_camera || Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0) {
        return;
    }
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // A screen narrower than the reference keeps the horizontal view.
    if (!(width / height > ReferenceScreenAspect())) {
        const float fov = CalculateVerticalFov(_horizontalFov, _camera->Aspect());
        _camera->SetFieldOfView(fov);
        FovChanged.Raise(fov);
    }
    // With the defaults this is the smaller of 960 and 540 * height / width. An aspect of 0.75
    // gives 720, which keeps half the visible width at 720 * 0.75 = 540; an aspect of 0.45 would
    // give 1200 and stays at 960.
    const float size =
        std::min(_orthographicSize, ReferenceScreenAspect() * _orthographicSize * height / width);
    _camera->SetOrthographicSize(size);
    OrthographicSizeChanged.Raise(size);
}

void GameplayCamera::Awake() {
    AdaptToScreen();
}

void GameplayCamera::Start() {
    if (IsDevelopmentBuild()) {
        StartRoutine(FocusBlockRoutine());
    }
    if (g_firstStart) {
        StartRoutine(StartUpZoomRoutine());
    }
}

Engine::Routine GameplayCamera::StartUpZoomRoutine() {
    // Cleared in the first step, so a camera started later in the same process skips the zoom.
    g_firstStart = false;
    // Begins far out, at 30 by default against the usual 10, so that a blend to the target's
    // distance reads as a zoom in.
    _distance = _initialDistance;
    const Engine::Ref<Loomwork::LoomAppSplash> splash =
        Engine::FindAnyObjectByType<Loomwork::LoomAppSplash>();
    Engine::WaitUntil assigned{[this] {
        return _target != nullptr;
    }};
    co_yield std::move(assigned);
    Engine::WaitWhile splashShown{[splash] {
        return static_cast<bool>(splash);
    }};
    co_yield std::move(splashShown);
    StartTargetTransition();
}

bool GameplayCamera::BlockCameraFocusDebug() {
    return Engine::PlayerPrefs::GetInt(kBlockCameraFocusDebug) != 0;
}

void GameplayCamera::SetBlockCameraFocusDebug(bool value) {
    Engine::PlayerPrefs::SetInt(kBlockCameraFocusDebug, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

bool GameplayCamera::BlockCameraFocusOnLevelStartDebug() {
    return Engine::PlayerPrefs::GetInt(kBlockCameraFocusOnLevelStartDebug) != 0;
}

void GameplayCamera::SetBlockCameraFocusOnLevelStartDebug(bool value) {
    Engine::PlayerPrefs::SetInt(kBlockCameraFocusOnLevelStartDebug, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

// Started by Start in development builds only. Each round covers one session: the block goes up
// before it runs, drops one second into it, and the loop then waits for its end. The preference is
// read once a round, so switching it on during a level counts from the next one.
Engine::Routine GameplayCamera::FocusBlockRoutine() {
    while (true) {
        if (BlockCameraFocusOnLevelStartDebug()) {
            _shouldTempBlockCameraFocus = true;
        }
        Engine::WaitUntil running{&GameSessionRunning};
        co_yield std::move(running);
        co_yield Engine::WaitForSeconds{1};
        _shouldTempBlockCameraFocus = false;
        Engine::WaitWhile stopped{&GameSessionRunning};
        co_yield std::move(stopped);
    }
}

// Sets the position outright, without smoothing. Any softness comes from the blends, which change
// the distance and the view direction read here.
void GameplayCamera::LateUpdate() {
    if (_followTarget && HasTarget()) {
        Root().SetPosition(CalculatePosition(_target->Position(), _distance));
    }
}

void GameplayCamera::OnDisable() {
    Engine::Tweens::KillTarget(this);
}

RUNTIME_RECORD_CONVERSIONS(GameplayCamera)

void RegisterGameplayCameraComponentTypes() {
    Engine::ComponentTypes::Register<GameplayCamera>();
}

}  // namespace Game
