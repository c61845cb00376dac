/*
 * Drives the boat from boarding to landing. Enter stores the collector and subscribes to the
 * stick, OnDirectionUpdated keeps the latest direction, and FixedUpdate turns that into speed,
 * heading, roll and haptic. Exit starts ExitRoutine, which watches the same stick state through
 * _moved and _moveDirection, then undoes what Enter set up and holds _ready false for a pause. The
 * agent's stopped flag ties the two ends together: Enter clears it, landing sets it, and
 * FixedUpdate does not steer while it is set.
 */
#include "level/objects/player_boat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "extensions/core/engine_classes_extensions.h"
#include "level/objects/sand.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/resource_collector.h"
#include "world/gameplay_data.h"
#include "world/joystick.h"
#include "world/location.h"

namespace Game {

namespace {

// At or below this speed the boat neither turns nor moves, and its haptic stops.
constexpr float kMinSpeed = 0.01f;
constexpr float kLandingPause = 1;
constexpr float kHapticAmplitude = 0.03f;
constexpr float kHapticFrequency = 0;
constexpr float kHapticDuration = 60;

}  // namespace

void PlayerBoat::ReturnToPool() {
    SceneObject()->SetActive(false);
}

void PlayerBoat::Initialize(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    // The agent keeps a position of its own on the navigation mesh, so it is warped along with the
    // transform.
    if (_agent) {
        _agent->Warp(position);
    }
}

void PlayerBoat::OnEnable() {
    // A routine stopped by the disabling left its handle.
    _exitRoutine = {};
    // The figure doubles as the sign that someone is aboard (Active), so an enabled boat starts
    // out empty.
    ShowFisher(false);
    if (_fisher) {
        if (GameplayData* values = GameplayData::Instance().Get()) {
            _fishingPower =
                values->FishingRod().SubscribeOnChanged([fisher = _fisher](float value) {
                    // The callback holds its own reference to the figure, not the boat, and checks
                    // it in case the figure has been destroyed.
                    if (fisher) {
                        fisher->FishingToolUpdated(value);
                    }
                });
        }
        _fisher->BeginFishing();
    }
}

void PlayerBoat::OnDisable() {
    PlayerBoatTarget::OnDisable();
    // Enabling subscribes anew, so the subscription must not survive the disabling.
    _fishingPower.Reset();
    UnbindStick();
    StopHaptic();
    _exitRoutine = {};
}

float PlayerBoat::Distance() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->BoatCamera().distance : Location::CameraView{}.distance;
}

Engine::Vector2 PlayerBoat::Angle() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->BoatCamera().angle : Location::CameraView{}.angle;
}

Engine::Vector3 PlayerBoat::Position() const {
    return Transform().Position();
}

void PlayerBoat::Enter(ResourceCollector& collector) {
    if (!_ready) {
        return;
    }
    // Listeners run before the collector is stored and the figure shown, so they still see the
    // boat as it was before boarding.
    PlayerGotOnBoat.Raise();
    _collector = Engine::Ref<ResourceCollector>::From(&collector);
    collector.OnEnterToBoat();
    ShowFisher(true);
    // Drops a subscription left from an earlier boarding, so that one stick move is not handled
    // twice.
    UnbindStick();
    _joystick = Joystick::Instance();
    if (_joystick) {
        _stickDirection = _joystick->DirectionUpdated.Subscribe(
            [this](Engine::Vector2 direction) { OnDirectionUpdated(direction); });
    }
    // Needs _collector, which is why it comes after the assignment above.
    UpdateConstantFishingTrigger();
    PlayerServices& services = PlayerServices::Current();
    services.ToggleFastTravelMap(false);
    services.SetCameraTarget(*this);
    if (_agent) {
        // Lifts the stop set by the last landing; without this FixedUpdate would keep returning
        // early.
        _agent->SetIsStopped(false);
    }
}

void PlayerBoat::Exit(Sand& sand) {
    if (!_exitRoutine.IsRunning()) {
        _exitRoutine = StartRoutine(ExitRoutine(Engine::Ref<Sand>::From(&sand)));
    }
}

void PlayerBoat::StopExit() {
    if (_exitRoutine.IsRunning()) {
        StopRoutine(_exitRoutine);
    }
    _exitRoutine = {};
}

void PlayerBoat::Stop() {
    if (_agent) {
        // FixedUpdate returns early from now on, so steering, roll and the rocking on the waves
        // freeze as they are until Enter clears the flag.
        _agent->SetIsStopped(true);
    }
}

void PlayerBoat::ShowFisher(bool show) {
    if (!_fisher) {
        return;
    }
    _fisher->SceneObject()->SetActive(show);
    if (!show) {
        return;
    }
    if (_fisher->FisherAnimator()) {
        _fisher->FisherAnimator()->DoCharacterAction(CharacterAction::BoatSit);
    }
    // The tool is put away only while no fishing has started, so a figure that is already fishing
    // keeps it.
    if (!_fisher->FishingStarted() && _fisher->ToolController()) {
        _fisher->ToolController()->RemoveTool();
    }
}

void PlayerBoat::UpdateConstantFishingTrigger() {
    if (_fishingTrigger) {
        // A multiplier below 1 means shorter fishing times: 0.5 forces the trigger, 1 does not,
        // and neither does a boat without a collector.
        _fishingTrigger->SetForceShowTrigger(_collector && _collector->FishingTimeMultiply() < 1);
    }
}

void PlayerBoat::OnDirectionUpdated(const Engine::Vector2& direction) {
    if (const Engine::Transform* camera = PlayerServices::Current().GameCameraTransform()) {
        // The stick's x and y become sideways and forward as the camera sees them. A rotation
        // keeps the length, so the magnitude still is the stick's tilt.
        _moveDirection = camera->Rotation() * Engine::Vector3(direction.x, 0, direction.y);
        const float length = _moveDirection.Magnitude();
        // A released stick leaves the last direction alone, so the boat keeps turning towards it
        // while it slows down.
        if (length > 0) {
            _lastMoveDirection = length > 0.00001f ? _moveDirection / length : Engine::Vector3();
        }
    }
    // Ends the first wait of ExitRoutine.
    _moved = true;
}

void PlayerBoat::FixedUpdate() {
    // Comes before the early return and runs each step, so a boost that starts or ends during the
    // ride is noticed even while the boat is stopped.
    UpdateConstantFishingTrigger();
    if (!_agent || !_agent->IsOnNavMesh() || _agent->IsStopped()) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    const float tilt = _moveDirection.Magnitude();
    if (tilt > 0) {
        // With acceleration 4, speed 6, tilt 0.5 and a step of 0.02 s the boat gains 0.08 per step
        // up to 3. The limit applies at once: easing the stick from full to half tilt at speed 6
        // drops straight to 3.
        _currentSpeed =
            std::min(_currentSpeed + _agent->Acceleration() * deltaTime, _agent->Speed() * tilt);
    } else {
        _currentSpeed = std::max(_currentSpeed - _agent->Acceleration() * deltaTime, 0.0f);
    }
    if (_currentSpeed > kMinSpeed) {
        _previousDirection = Transform().Forward();
        // Angular speed is in degrees per second and RotateTowards takes radians: 120 degrees over
        // 0.02 s is 2.4 degrees, about 0.042 radians.
        const float maxRadians =
            _agent->AngularSpeed() * std::numbers::pi_v<float> / 180 * deltaTime;
        const Engine::Vector3 forward = Engine::Vector3::RotateTowards(
            Transform().Forward(), _lastMoveDirection, maxRadians, 1);
        Transform().SetForward(forward);
        // The boat moves where its bow points, not where the stick does, so it sails a curve into
        // a new direction.
        _agent->Move(Transform().Forward() * _currentSpeed * deltaTime);
        StartHaptic();
    } else {
        StopHaptic();
    }
    const float turn = Engine::Vector3::SignedAngle(Transform().Forward(), _previousDirection,
                                                    Engine::Vector3::Up());
    // Moves the roll a fraction of the way to its target each step. With the default factors, a
    // turn of 2 degrees and a step of 0.02 s, the target is 10 and the fraction 0.04, so a roll of
    // 0 becomes 0.4. The clamp keeps a long step from overshooting.
    _roll += (turn * _rollFactor - _roll) * std::clamp(deltaTime * _rollAcceleration, 0.0f, 1.0f);
    const auto waves = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    if (_meshRoot) {
        // Pitch goes on the outer object and roll on the inner one, so neither overwrites the
        // other or the boat's heading. Cosine and sine put the two a quarter wave apart, with a
        // full wave about every 6.3 s.
        _meshRoot->Transform().SetLocalRotation(Engine::Quaternion::AngleAxis(
            std::cos(waves) * _waveRollFactor, Engine::Vector3::Right()));
    }
    if (_mesh) {
        _mesh->Transform().SetLocalRotation(Engine::Quaternion::AngleAxis(
            _roll + std::sin(waves) * _waveRollFactor, Engine::Vector3::Forward()));
    }
}

void PlayerBoat::StartHaptic() {
    // FixedUpdate calls this on each moving step; the flag lets only the first call through until
    // StopHaptic clears it.
    if (!_isHapticActive) {
        _isHapticActive = true;
        PlayerServices::Current().StartContinuousHaptic(kHapticAmplitude, kHapticFrequency,
                                                        kHapticDuration);
    }
}

void PlayerBoat::StopHaptic() {
    if (_isHapticActive) {
        _isHapticActive = false;
        PlayerServices::Current().StopContinuousHaptic();
    }
}

void PlayerBoat::UnbindStick() {
    _stickDirection.Reset();
    _joystick = {};
}

// Waits for the stick to be used and then released, lands the collector, and keeps the boat closed
// for the pause. If the stick is never touched it goes on waiting until StopExit or the disabling
// ends it.
Engine::Routine PlayerBoat::ExitRoutine(Engine::Ref<Sand> sand) {
    Engine::WaitUntil moved{[this] {
        return _moved;
    }};
    co_yield std::move(moved);
    // The stick is still held while the move has any length at all.
    Engine::WaitWhile held{[this] {
        return _moveDirection.Magnitude() > std::numeric_limits<float>::denorm_min();
    }};
    co_yield std::move(held);
    // Once Stop has run below, FixedUpdate no longer reaches its own StopHaptic, so the haptic has
    // to end here.
    StopHaptic();
    // The collector may be gone after the waits. There is nobody to land then, and clearing the
    // handle lets a later Exit start again.
    if (!_collector) {
        _exitRoutine = {};
        co_return;
    }
    _ready = false;
    // Comes before _moveDirection is cleared, so a late stick report cannot set it again.
    UnbindStick();
    ShowFisher(false);
    PlayerServices::Current().ToggleFastTravelMap(true);
    // The beach may also have gone during the waits; the collector then lands at the boat's own
    // position.
    const Engine::Vector3 landing =
        sand ? sand->GetExit(Transform().Position()) : Transform().Position();
    _collector->OnExitFromBoat(landing);
    _collector = {};
    _moveDirection = {};
    Stop();
    co_yield Engine::WaitForSeconds{kLandingPause};
    // Cleared only after the pause, so until then IsExiting stays true and another Exit is
    // ignored.
    _exitRoutine = {};
    _ready = true;
    // The next landing has to wait for new stick input rather than pass on this ride's.
    _moved = false;
}

Engine::Ref<PlayerBoat> PlayerBoatSpawnPoint::PlayerBoat() {
    // A boat the scene already placed skips this step, so it keeps its own position and rotation
    // and is only activated below.
    if (!_boat && _boatTemplate) {
        _boat = Tarn::Extensions::EngineClassesExtensions::Instantiate(*_boatTemplate, nullptr);
        _boat->Transform().SetRotation(Transform().Rotation());
        _boat->Initialize(Transform().Position());
    }
    if (_boat) {
        // Also brings back a boat hidden by ReturnToPool, whose OnEnable then sets it up as empty
        // again.
        _boat->SceneObject()->SetActive(true);
    }
    return _boat;
}

// RegisterPlayerBoatComponentTypes does not cover the trigger, so this has to be called as well.
void RegisterBoatFishingTriggerComponentType() {
    Engine::ComponentTypes::Register<BoatFishingTrigger>();
}

RUNTIME_RECORD_CONVERSIONS(PlayerBoat)
RUNTIME_RECORD_CONVERSIONS(PlayerBoatSpawnPoint)

void RegisterPlayerBoatComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerBoat>();
    ComponentTypes::Register<PlayerBoatSpawnPoint>();
}

}  // namespace Game
