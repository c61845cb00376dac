/*
 * Carries thrown explosives from launch to blast. Grenade works out a launch velocity and flies
 * until a collision or, without a rigidbody or a finite velocity, starts its countdown at launch.
 * The countdown drives a value up to 1 that scales the indicator dot and moves the attached view,
 * then the characters in the trigger are hit. DropProjectile shares the throw formula but switches
 * on a damage zone where it lands, and StaticGrenadeSet spawns a series of sub-projectiles. Each
 * launch first kills the routines of the one before, so leftovers cannot act on the new throw.
 */
#include "player/grenades.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/damage_zones.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"
#include "world/helpers.h"

namespace Game {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

// Null while the settings are not ready. Grenade then keeps the radius, time and angle it already
// has, while DropProjectile gives up and destroys itself.
const EnemySettings::GrenadeDescriptor* FindGrenadeDescriptor(BulletType type) {
    return GameSettings::IsReady()
               ? GameSettings::Get().GetEnemySettings().FindGrenadeDescriptor(type)
               : nullptr;
}

// The next step of a countdown of `time` seconds; one of 0 or less is over at once.
float GrenadeAdvance(float t, float time) {
    // A frame of 0.5 s in a countdown of 2 s adds 0.25. The sum is not capped, so the last step
    // may go past 1.
    return time > 0 ? t + Engine::Time::DeltaTime() / time : 1.0f;
}

// Whether a collision is with a character the mask admits.
CharacterHealth* MaskedCharacter(const Engine::Collision& collision, const std::string& mask) {
    if (!collision.collider) {
        return nullptr;
    }
    // A collider can sit on a child of the moving body, so the object of the rigidbody is
    // preferred when there is one.
    const Engine::Ref<Engine::SceneObject> object = collision.rigidbody
                                                        ? collision.rigidbody->SceneObject()
                                                        : collision.collider->SceneObject();
    CharacterHealth* character = object ? object->GetComponent<CharacterHealth>().Get() : nullptr;
    return character != nullptr && IdMaskAdmits(mask, character->Id()) ? character : nullptr;
}

}  // namespace

// Solves the throw parabola for its speed at a fixed angle: height = d * tan - g * d² / (2 * v² *
// cos²), with d the horizontal distance. With a gravity of -10, a target 10 away at the same
// height and 45 degrees, the speed is sqrt(10 * 100 / (0.5 * 2 * 10)) = 10, so the velocity is
// about 7.07 forward and 7.07 up.
std::optional<Engine::Vector3> Grenade::CalculateDirection(const Engine::Vector3& from,
                                                           const Engine::Vector3& to, float angle) {
    const Engine::Vector3 delta = to - from;
    const float height = delta.y;
    const float distance = Engine::Vector3{delta.x, 0, delta.z}.Magnitude();
    const float radians = angle * Engine::Mathf::Deg2Rad;
    const float tangent = std::tan(radians);
    // The target's own height is replaced by distance * tangent, so the direction rises at `angle`
    // however high or low the target is.
    const Engine::Vector3 direction =
        Engine::Vector3{delta.x, distance * tangent, delta.z}.Normalized();
    const float gravity = Engine::Physics::Gravity().y;
    const float cosine = std::cos(radians);
    // A target on the line of the throw, or a throw straight up, has no finite speed (in floats
    // the division would only come out huge).
    if (std::abs(cosine) < 1e-6f || Engine::Mathf::Approximately(height, distance * tangent)) {
        return std::nullopt;
    }
    // The absolute value before the root keeps targets above the line finite.
    const float speed = std::sqrt(std::abs(
        gravity * distance * distance / (cosine * cosine * 2 * (height - distance * tangent))));
    const Engine::Vector3 velocity = direction * speed;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        return std::nullopt;
    }
    return velocity;
}

void Grenade::SetParts(Engine::Ref<SimpleCharacterHealthTrigger> trigger,
                       Engine::Ref<Engine::SceneObject> indicator,
                       Engine::Ref<Engine::SceneObject> dot, Engine::Ref<StaticGrenadeView> view) {
    _trigger = std::move(trigger);
    _explosionIndicator = std::move(indicator);
    _explosionIndicatorDot = std::move(dot);
    _view = std::move(view);
}

void Grenade::Initialize(const ProjectileLaunch& launch) {
    if (_trigger) {
        _trigger->SetTargetMask(launch.targetMask);
    }
    // Read before the throw is worked out, since the angle feeds CalculateDirection, and before
    // any countdown, which needs the radius and time.
    if (const EnemySettings::GrenadeDescriptor* grenade = FindGrenadeDescriptor(Type())) {
        _radius = grenade->Radius();
        _explosionTime = grenade->ExplosionTime();
        _angle = grenade->AttackAngle();
    }
    EngineClassesExtensions::TryKillRoutine(this, _routine);
    EngineClassesExtensions::TryKillRoutine(this, _lifeTimeRoutine);
    // Both scales start at zero, so the indicator takes no size until the countdown begins.
    Scale(0);
    ScaleRoot(0);
    const std::optional<Engine::Vector3> throwDirection =
        _dontRecalculateDirection
            ? std::optional(launch.direction)
            : CalculateDirection(launch.position, launch.targetPosition, _angle);
    // A throw that no finite velocity makes lands at once, as a static grenade.
    const bool physical = Rigidbody() && throwDirection;
    // The launch is const, so a copy carries the velocity in `direction`, with its target cleared.
    ProjectileLaunch thrown = launch;
    thrown.target = {};
    thrown.direction = throwDirection.value_or(Engine::Vector3::Zero());
    Land(thrown, physical);
    // Without physics no collision will start the countdown, so it starts here and the view gets
    // the path to move along. A flying grenade gets the life timer instead.
    if (!physical) {
        if (_view) {
            _view->Initialize(_angle, launch.position, launch.targetPosition);
        }
        StartExplosionRoutine();
    } else if (LifeTime() > 0) {
        _lifeTimeRoutine = StartRoutine(LifeTimeRoutine());
    }
}

Engine::Routine Grenade::LifeTimeRoutine() {
    // A grenade that touched nothing within its life time goes back without a blast.
    co_yield Engine::WaitForSeconds{LifeTime()};
    _lifeTimeRoutine = {};
    // A running countdown destroys the grenade itself, so the life timer must not cut it short.
    if (!_routine.IsRunning()) {
        Destroy();
    }
}

void Grenade::Update() {
    if (_explosionIndicator) {
        // Turns the indicator by the shortest rotation from its own up to the world's up, which
        // keeps it level while the grenade tumbles.
        _explosionIndicator->Transform().SetRotation(
            Engine::Quaternion::FromToRotation(_explosionIndicator->Transform().Up(),
                                               Engine::Vector3::Up())
            * _explosionIndicator->Transform().Rotation());
    }
}

void Grenade::OnCollisionEnter(const Engine::Collision& collision) {
    (void)collision;
    // Any contact starts the countdown, not just one with a target; later bounces change nothing,
    // as StartExplosionRoutine ignores calls while it runs.
    StartExplosionRoutine();
}

void Grenade::Scale(float value) {
    if (_explosionIndicatorDot) {
        _explosionIndicatorDot->Transform().SetLocalScale(Engine::Vector3::One() * value);
    }
    if (_view) {
        _view->Lerp(value);
    }
}

// `value` is a share of the blast radius: 1 gives the indicator a local scale of `_radius`, 0
// shrinks it to nothing.
void Grenade::ScaleRoot(float value) {
    if (_explosionIndicator) {
        _explosionIndicator->Transform().SetLocalScale(Engine::Vector3::One() * (_radius * value));
    }
}

void Grenade::StartExplosionRoutine() {
    if (!_routine.IsRunning()) {
        _routine = StartRoutine(ExplosionRoutine());
    }
}

Engine::Routine Grenade::ExplosionRoutine() {
    if (Rigidbody()) {
        // Clearing both velocities stops the throw, so the grenade does not fly on through its
        // countdown.
        Rigidbody()->SetVelocity({});
        Rigidbody()->SetAngularVelocity({});
    }
    float t = 0;
    ScaleRoot(1);
    while (t < 1) {
        t = GrenadeAdvance(t, _explosionTime);
        // The power bends the countdown: with a power of 2, half the time gives 0.25, so the dot
        // grows slowly at first and fast at the end.
        Scale(std::pow(t, _explosionSpeedPower));
        // The wait comes after the step, so even a countdown of 0 shows its final state for a
        // frame before the blast.
        co_yield nullptr;
    }
    PlayerServices& services = PlayerServices::Current();
    if (_explosionVfx != CustomVfxType::None) {
        services.CreateVfx(_explosionVfx, Transform().Position(), Transform().Rotation());
    }
    // The blast hurts those inside when it goes off, last entered first; kills it makes do not
    // change whom it reaches.
    if (_trigger) {
        _targets.assign(_trigger->Targets().rbegin(), _trigger->Targets().rend());
        for (const auto& target : _targets) {
            if (target) {
                Hit(*target);
            }
        }
        _targets.clear();
    }
    if (_shake != ShakeType::None) {
        services.ShakeCamera(_shake, 1, 0);
    }
    _routine = {};
    Destroy();
}

void ProjectileGrenade::Update() {
    // The base update keeps the indicator level; an override that skipped it would let the
    // indicator tilt with the grenade.
    Grenade::Update();
    if (_bulletMesh && Rigidbody()) {
        const Engine::Vector3 along = Rigidbody()->Velocity().Normalized();
        // A stopped grenade has no direction of travel, so the mesh keeps its last facing.
        if (along != Engine::Vector3::Zero()) {
            _bulletMesh->Transform().SetForward(along);
        }
    }
    if (_bulletRotationMesh) {
        // One full turn per second about the mesh's own forward axis.
        _bulletRotationMesh->Transform().Rotate(Engine::Vector3::Forward(),
                                                360 * Engine::Time::DeltaTime());
    }
}

// Prepares a quadratic Bezier curve whose middle control point lies above the midpoint, so that on
// level ground the path leaves at `angle`. For a throw of 10 along the ground at 45 degrees the
// control point is 5 along and 5 up, and the curve peaks at half that height, 2.5.
void BallisticGrenadeView::Initialize(float angle, const Engine::Vector3& from,
                                      const Engine::Vector3& to) {
    _position = from;
    _targetPosition = to;
    _center = (from + to) / 2
              + Engine::Vector3::Up()
                    * (std::tan(angle * Engine::Mathf::Deg2Rad) * (to - from).Magnitude() / 2);
    _positionToCenter = (_center - from).Normalized();
    _centerToTargetPosition = (to - _center).Normalized();
    _positionToTargetPosition = (to - from).Normalized();
}

void BallisticGrenadeView::Lerp(float t) {
    if (!_projectile) {
        return;
    }
    // The facing is blended in the same nested way as the position: it starts towards the control
    // point, passes through the straight line to the target and ends along the descent.
    const Engine::Vector3 a =
        Engine::Vector3::Slerp(_positionToCenter, _positionToTargetPosition, t);
    const Engine::Vector3 b =
        Engine::Vector3::Slerp(_positionToTargetPosition, _centerToTargetPosition, t);
    const Engine::Vector3 facing = Engine::Vector3::Slerp(a, b, t);
    if (facing != Engine::Vector3::Zero()) {
        _projectile->Transform().SetForward(facing);
    }
    // The countdown can overshoot 1 on its last step; the clamp stops the projectile at the target
    // instead of beyond it.
    const float u = std::clamp(t, 0.0f, 1.0f);
    const Engine::Vector3 first = _position + (_center - _position) * u;
    const Engine::Vector3 second = _center + (_targetPosition - _center) * u;
    _projectile->Transform().SetPosition(first + (second - first) * u);
}

// Moves the attacker itself instead of a projectile, through the navigation agent found on the
// object of the grenade's attacker. Without an agent the positions are left unset, and Lerp does
// nothing.
void JumpGrenadeView::Initialize(float angle, const Engine::Vector3& from,
                                 const Engine::Vector3& to) {
    (void)angle;
    const Engine::Ref<BaseProjectile> grenade = SceneObject()->GetComponent<BaseProjectile>();
    const Engine::Ref<DamageSource> attacker = grenade ? grenade->Attacker() : nullptr;
    _agent = attacker ? attacker->SceneObject()->GetComponent<Engine::NavMeshAgent>()
                      : Engine::Ref<Engine::NavMeshAgent>();
    if (!_agent) {
        return;
    }
    _sourcePosition = from;
    // The jump ends 1.5 agent radii short of the target, on the attacker's side; a radius of 0.5
    // leaves a gap of 0.75.
    _targetPosition = to + (from - to).Normalized() * (_agent->Radius() * 1.5f);
}

void JumpGrenadeView::Lerp(float t) {
    if (!_agent || !_agent->IsOnNavMesh()) {
        return;
    }
    // The offset is measured from where the agent stands now, not from the last step, so ground
    // lost to an obstacle is made up on later frames.
    const Engine::Vector3 desired =
        _sourcePosition + (_targetPosition - _sourcePosition) * std::clamp(t, 0.0f, 1.0f)
        - _agent->Transform().Position();
    // Height is dropped, so the agent turns but never tilts.
    const Engine::Vector3 facing = Engine::Vector3{desired.x, 0, desired.z}.Normalized();
    if (facing != Engine::Vector3::Zero()) {
        _agent->Transform().SetForward(facing);
    }
    _agent->Move(desired);
}

// Lowers the projectile from `_height` to its parent's origin along a squared cosine: full height
// at 0, half at 0.5, ground at 1. The fall is gentle at both ends, and the square keeps the height
// from going negative if `t` passes 1.
void MeteoriteGrenadeView::Lerp(float t) {
    if (_projectile) {
        const float fall = std::cos(t * std::numbers::pi_v<float> / 2);
        _projectile->Transform().SetLocalPosition(Engine::Vector3::Up() * (_height * fall * fall));
    }
}

// Needs a descriptor, unlike Grenade, and destroys itself without one. The damage zone is filled
// in before the throw, so it is ready whenever landing switches it on.
void DropProjectile::Initialize(const ProjectileLaunch& launch) {
    const EnemySettings::GrenadeDescriptor* grenade = FindGrenadeDescriptor(Type());
    if (grenade == nullptr) {
        Runtime::Console::LogError("Drop projectile " + Runtime::EnumName(Type())
                                   + " has no grenade descriptor");
        Destroy();
        return;
    }
    _explosionTime = grenade->ExplosionTime();
    if (_damageZone) {
        _damageZone->SetAttacker(launch.attacker);
        _damageZone->SetDebuf(launch.debuf != nullptr ? std::optional(*launch.debuf)
                                                      : std::nullopt);
        _damageZone->SetDamage(launch.damage);
        _damageZone->SetRadius(grenade->Radius());
    }
    EngineClassesExtensions::TryKillRoutine(this, _routine);
    EngineClassesExtensions::TryKillRoutine(this, _lifeTimeRoutine);
    _landed = false;
    const std::optional<Engine::Vector3> throwDirection =
        Grenade::CalculateDirection(launch.position, launch.targetPosition, grenade->AttackAngle());
    ProjectileLaunch thrown = launch;
    thrown.target = {};
    thrown.direction = throwDirection.value_or(Engine::Vector3::Zero());
    Land(thrown, throwDirection.has_value());
    if (!throwDirection) {
        // Set before the routine starts, so a collision on the spot cannot start a second one.
        _landed = true;
        _routine = StartRoutine(ExplosionRoutine());
    } else if (LifeTime() > 0) {
        _lifeTimeRoutine = StartRoutine(LifeTimeRoutine());
    }
}

Engine::Routine DropProjectile::LifeTimeRoutine() {
    co_yield Engine::WaitForSeconds{LifeTime()};
    _lifeTimeRoutine = {};
    // After landing, ExplosionRoutine takes care of the destruction; the timer only removes a
    // projectile that is still in the air.
    if (!_landed) {
        Destroy();
    }
}

// A character the mask admits is hit in passing and does not end the flight. The first contact
// with anything else counts as landing, after which collisions are ignored.
void DropProjectile::OnCollisionEnter(const Engine::Collision& collision) {
    if (_landed) {
        return;
    }
    if (CharacterHealth* character = MaskedCharacter(collision, TargetMask())) {
        Hit(*character);
        return;
    }
    _landed = true;
    _routine = StartRoutine(ExplosionRoutine());
}

Engine::Routine DropProjectile::ExplosionRoutine() {
    if (Rigidbody()) {
        Rigidbody()->SetVelocity({});
        Rigidbody()->SetAngularVelocity({});
    }
    if (_damageZone) {
        // The zone does the damage from here on and stays active for `_explosionTime` seconds; the
        // object outlives it by a short delay.
        _damageZone->Activate(true);
    }
    co_yield Engine::WaitForSeconds{_explosionTime};
    if (_damageZone) {
        _damageZone->Activate(false);
    }
    _routine = {};
    DestroyWithDelay(0.5f, false);
}

void StaticGrenadeSet::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    EngineClassesExtensions::TryKillRoutine(this, _routine);
    _routine = StartRoutine(SpawnRoutine(launch.targetPosition));
}

// The target is taken by value because the routine runs on over many frames, after the launch it
// came from may be gone.
Engine::Routine StaticGrenadeSet::SpawnRoutine(Engine::Vector3 targetPosition) {
    const Engine::Vector3 from =
        Attacker() ? Attacker()->Transform().Position() : Transform().Position();
    const bool inCircle = _distributionType == GrenadeDistributionType::InCircle;
    const Engine::Vector3 toTarget = targetPosition - from;
    const std::vector<Engine::Vector3> points =
        inCircle
            ? Helpers::DistributeInCircle(_count, _radius, true)
            : Helpers::DistributeAsFan(_count, toTarget.Magnitude(), _angle, toTarget.Normalized());
    for (const Engine::Vector3& point : points) {
        // Circle points are offsets around the target, while fan points are offsets from the
        // attacker and reach as far as the target is away.
        const Engine::Vector3 start = inCircle ? targetPosition + point : from + point;
        // Start and target are the same point, so a Grenade that works out its own throw finds no
        // finite velocity and begins its countdown where it spawns.
        BaseProjectile::Create(_subProjectileDescriptor, Attacker(), TargetMask(), start, start,
                               inCircle ? Engine::Vector3::Zero() : point.Normalized(),
                               DamageValue(), Critical());
        // Spreads the spawns out in time: with a period of 0.2, the third appears 0.4 seconds
        // after the first.
        co_yield Engine::WaitForSeconds{_period};
    }
    _routine = {};
    DestroyWithDelay(LifeTime(), false);
}

RUNTIME_ENUM_MEMBERS(GrenadeDistributionType, InCircle, Fan)

RUNTIME_RECORD_CONVERSIONS(Grenade)
RUNTIME_RECORD_CONVERSIONS(ProjectileGrenade)
RUNTIME_RECORD_CONVERSIONS(DropProjectile)
RUNTIME_RECORD_CONVERSIONS(StaticGrenadeSet)
RUNTIME_RECORD_CONVERSIONS(BallisticGrenadeView)
RUNTIME_RECORD_CONVERSIONS(MeteoriteGrenadeView)

void RegisterGrenadesComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Grenade>();
    ComponentTypes::Register<ProjectileGrenade>();
    ComponentTypes::Register<DropProjectile>();
    ComponentTypes::Register<StaticGrenadeSet>();
    ComponentTypes::Register<BallisticGrenadeView>();
    ComponentTypes::Register<JumpGrenadeView>();
    ComponentTypes::Register<MeteoriteGrenadeView>();
}

}  // namespace Game
