/*
 * Launches projectiles and carries them through flight, impact and return to their factory. Create
 * takes an object of the descriptor's kind from the factory, and its Initialize starts the
 * behaviour: straight or homing flight, an instant ray, a fan of further launches, a timed damage
 * zone or a hook on a line. The overrides build on the base Initialize, which sets the attacker,
 * damage, speeds, life time and transform they read. Because one object can be launched
 * repeatedly, Initialize also resets what an earlier flight left behind.
 */
#include "player/projectiles.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/aim_shapes.h"
#include "player/damage_zones.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "world/object_layer.h"

namespace Game {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

int MainTexId() {
    static const int id = Engine::Shader::PropertyToID("_MainTex");
    return id;
}

// The kinds whose impact sounds as an arrow's.
bool HitsAsArrow(BulletType type) {
    static constexpr std::array kArrowLike{
        BulletType::Default,     BulletType::Arrow,      BulletType::Bolt,
        BulletType::Bone,        BulletType::Shuriken,   BulletType::Arrow_OrcsTower,
        BulletType::Disk01,      BulletType::Disk02,     BulletType::Shuriken01,
        BulletType::Shuriken02,  BulletType::Shuriken03, BulletType::LightArrow,
        BulletType::JungleArrow, BulletType::BloodArrow};
    return std::find(kArrowLike.begin(), kArrowLike.end(), type) != kArrowLike.end();
}

// The character a collider belongs to: on its body's object, else on its own.
CharacterHealth* CharacterOf(Engine::Collider& collider) {
    const Engine::Ref<Engine::Rigidbody> body = collider.AttachedRigidbody();
    // The collider's own object is asked only when it has no body; a body whose object carries no
    // CharacterHealth gives null.
    const Engine::Ref<Engine::SceneObject> object =
        body ? body->SceneObject() : collider.SceneObject();
    return object ? object->GetComponent<CharacterHealth>().Get() : nullptr;
}

Engine::Vector3 FlatFlight(Engine::Vector3 vector) {
    vector.y = 0;
    return vector;
}

}  // namespace

Engine::Ref<BaseProjectile> BaseProjectile::Create(const ProjectileLaunch& launch,
                                                   Engine::Ref<Engine::SceneObject> bulletParent) {
    ProjectilesFactory* factory = ProjectilesFactory::Instance().Get();
    if (factory == nullptr) {
        Runtime::Console::LogError("No ProjectilesFactory for the projectile "
                                   + Runtime::EnumName(launch.descriptor.Type()));
        return {};
    }
    Engine::Ref<BaseProjectile> projectile = factory->Create(launch.descriptor.Type());
    if (!projectile) {
        return {};
    }
    // The anchor goes in before Initialize, because HookProjectile converts the launch position
    // into the anchor's space there.
    projectile->WithBulletAnchore(std::move(bulletParent));
    projectile->Initialize(launch);
    return projectile;
}

Engine::Ref<BaseProjectile>
BaseProjectile::Create(const ProjectileDescriptor& descriptor, const AttackerRef& attacker,
                       const std::string& targetMask, const Engine::Vector3& targetPosition,
                       const Engine::Vector3& position, const Engine::Vector3& direction,
                       float damage, bool critical, const DebufDescriptor* debuf,
                       Engine::Ref<Engine::SceneObject> bulletParent) {
    // The target stays empty here, so a Projectile flies straight without homing and a
    // HookProjectile finishes on its first Update.
    return Create({descriptor,
                   attacker,
                   {},
                   targetMask,
                   targetPosition,
                   position,
                   direction,
                   damage,
                   critical,
                   debuf},
                  std::move(bulletParent));
}

Engine::Ref<BaseProjectile> BaseProjectile::Create(
    const ProjectileDescriptor& descriptor, const AttackerRef& attacker, const TargetRef& target,
    const Engine::Vector3& position, const Engine::Vector3& direction, float damage, bool critical,
    const DebufDescriptor* debuf, Engine::Ref<Engine::SceneObject> bulletParent) {
    // The target's own id serves as the mask. Without a target the mask is empty and the launch
    // position doubles as the target position.
    return Create({descriptor, attacker, target, target ? target->Id() : std::string(),
                   target ? target->Transform().Position() : position, position, direction, damage,
                   critical, debuf},
                  std::move(bulletParent));
}

void BaseProjectile::Initialize(const ProjectileLaunch& launch) {
    _debuf = launch.debuf != nullptr ? std::optional(*launch.debuf) : std::nullopt;
    _speed = launch.descriptor.Speed();
    _aimSpeed = launch.descriptor.AimSpeed();
    _lifeTime = launch.descriptor.LifeTime();
    _attacker = launch.attacker;
    _targetMask = launch.targetMask;
    Engine::Transform& transform = Transform();
    transform.SetPosition(launch.position);
    if (launch.direction != Engine::Vector3::Zero()) {
        transform.SetForward(launch.direction);
    }
    // The direction's length scales the speed.
    if (_rigidbody) {
        // A direction of (0, 0, 2) at speed 5 gives a velocity of (0, 0, 10), and a zero direction
        // leaves the body at rest.
        _rigidbody->SetVelocity(launch.direction * _speed);
    }
    _damage = launch.damage;
    _critical = launch.critical;
    PlayerServices::Current().PlayCreateProjectile(
        Type(), launch.attacker ? launch.attacker->Transform().Position() : launch.position);
    TryCreateVfx(_creationVfx);
}

// Starts a projectile that either flies or appears at its target. The qualified call skips the
// overrides, so an Initialize override can use this without calling itself. When not flying, the
// move comes after Initialize, which sets the launch position and shows the creation effect there.
void BaseProjectile::Land(const ProjectileLaunch& launch, bool flying) {
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(!flying);
    }
    BaseProjectile::Initialize(launch);
    if (!flying) {
        Transform().SetPosition(launch.targetPosition);
    }
}

void BaseProjectile::TryCreateVfx(CustomVfxType type) {
    if (type != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(type, Transform().Position(), Transform().Rotation());
    }
}

void BaseProjectile::Destroy() {
    TryCreateVfx(_destroyVfx);
    TypedFactoryProduct<BulletType>::Destroy();
}

void BaseProjectile::Hit(CharacterHealth& target) {
    target.TakeDamage(_attacker, DamageSourceType::Ranged, _damage, _critical, DebufPointer());
}

void Projectile::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    _target = launch.target;
    if (_autodestroy) {
        DestroyWithDelay(LifeTime(), false);
    }
}

void Projectile::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    if (_meshToRotate) {
        _meshToRotate->Transform().Rotate(_localAxis, deltaTime * _rotationSpeed);
    }
    if (!_target || !(AimSpeed() > 0)) {
        return;
    }
    Engine::Transform& transform = Transform();
    const Engine::Vector3 desired =
        (_target->Transform().Position() + Engine::Vector3::Up() - transform.Position())
            .Normalized();
    // The turn of one frame is at most deltaTime * AimSpeed: 0.02 s at 3 allows 0.06. While
    // homing, the velocity is this direction times Speed, so a longer launch direction no longer
    // adds speed.
    const Engine::Vector3 direction =
        Engine::Vector3::RotateTowards(transform.Forward(), desired, deltaTime * AimSpeed(), 1);
    if (Rigidbody()) {
        Rigidbody()->SetVelocity(direction * Speed());
    }
    if (direction != Engine::Vector3::Zero()) {
        transform.SetForward(direction);
    }
}

void Projectile::OnTriggerEnter(Engine::Collider& other) {
    // One contact is judged once: a masked character is hit, anything else off the character
    // layer is scenery.
    CharacterHealth* character = CharacterOf(other);
    if (character != nullptr && IdMaskAdmits(TargetMask(), character->Id())) {
        HitAndDestroy(character, false);
    } else if (!_multyDamage && other.SceneObject()->Layer() != ObjectLayer::Player()) {
        // Reached only without _multyDamage, so a projectile with that flag passes through
        // scenery. A character the mask refuses does not stop the flight either, as long as its
        // collider is on the Player layer.
        HitAndDestroy(nullptr, false);
    }
}

// A null target means scenery: the projectile sounds and goes back without dealing damage. The
// sound comes before Destroy, while the position still belongs to this flight. With _multyDamage
// the projectile flies on after a hit unless `force` is set.
void Projectile::HitAndDestroy(CharacterHealth* target, bool force) {
    if (target != nullptr) {
        Hit(*target);
    }
    if (HitsAsArrow(Type())) {
        PlayerServices::Current().PlayArrowHit(Transform().Position());
    }
    if (force || !_multyDamage) {
        Destroy();
    }
}

void Projectile::Destroy() {
    if (_vfx != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(_vfx, Transform().Position(),
                                            Engine::Quaternion::Identity());
    }
    BaseProjectile::Destroy();
}

void MultyTargetProjectile::Initialize(const ProjectileLaunch& launch) {
    // Kept for the relaunches in HitAndDestroy. The list of targets has to be given after the
    // launch, because the next line empties it.
    _descriptor = launch.descriptor;
    _targets.clear();
    Projectile::Initialize(launch);
    // Returned after its life time whether or not the template returns by itself.
    if (!Autodestroy()) {
        DestroyWithDelay(LifeTime(), false);
    }
}

// Jumps from target to target. With A, B and C listed and _multyDamage on, hitting A leaves B and
// C and relaunches towards B; after the hit on C the list is empty and `force` returns the
// projectile. A null target ends the chain at once.
void MultyTargetProjectile::HitAndDestroy(CharacterHealth* target, bool force) {
    if (target == nullptr) {
        Projectile::HitAndDestroy(nullptr, true);
        return;
    }
    const Engine::Vector3 at = target->Transform().Position();
    for (CustomVfxType type : _inpactVfxs) {
        PlayerServices::Current().CreateVfx(type, at, Engine::Quaternion::Identity());
    }
    std::erase_if(_targets, [&](const TargetRef& each) { return each.Get() == target; });
    std::erase_if(_targets, [](const TargetRef& each) { return !each; });
    Projectile::HitAndDestroy(target, force || _targets.empty());
    if (_targets.empty() || !MultyDamage()) {
        return;
    }
    TargetRef next = _targets.front();
    Engine::Vector3 aim = next->Transform().Position();
    if (const Engine::Ref<Engine::Collider> collider =
            next->SceneObject()->GetComponent<Engine::Collider>()) {
        aim.y = collider->Bounds().center.y;
    }
    const Engine::Vector3 from = Transform().Position();
    const std::vector<TargetRef> remaining = _targets;
    // The qualified call avoids this class's override, which would clear the list. The same object
    // starts anew from where it is, with its launch sound and creation effect, and the hits after
    // a jump are not critical.
    Projectile::Initialize({_descriptor, Attacker(), next, next->Id(), next->Transform().Position(),
                            from, (aim - from).Normalized(), DamageValue(), false, DebufPointer()});
    _targets = remaining;
}

void ParticleProjectile::Destroy() {
    // Already on its way back.
    if (_destroyRoutine.IsRunning()) {
        return;
    }
    // An inactive object runs no routine, and without particles there is nothing to wait for, so
    // in both cases the object goes back at once.
    if (!_particleSystem || !SceneObject()->ActiveInHierarchy()) {
        Projectile::Destroy();
        return;
    }
    _particleSystem->Stop();
    _destroyRoutine = StartRoutine(DestroyRoutine());
}

Engine::Routine ParticleProjectile::DestroyRoutine() {
    while (_particleSystem && _particleSystem->IsAlive()) {
        co_yield nullptr;
    }
    // Cleared before the return, so that Destroy on the object's next flight does not take this
    // one for still running.
    _destroyRoutine = {};
    Projectile::Destroy();
}

void VfxProjectile::Initialize(const ProjectileLaunch& launch) {
    Projectile::Initialize(launch);
    for (const auto& vfx : _vfxs) {
        if (vfx) {
            vfx->Play();
        }
    }
}

// Resolves the shot inside the launch: the ray finds its hit at once and no flight follows. On a
// hit the object has already been through Destroy when Create returns it, so a caller must not go
// on using it as a projectile in flight.
void RaycastProjectile::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    const Engine::Vector3 along = launch.direction.Normalized();
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(
        launch.position, along, Engine::Mathf::Infinity, ObjectLayerMask::ProjectileTarget());
    if (!hit) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> struck =
        hit->rigidbody ? hit->rigidbody->SceneObject() : hit->collider->SceneObject();
    if (const Engine::Ref<CharacterHealth> character = struck->GetComponent<CharacterHealth>()) {
        // The shooter's own collider can be what the ray meets; it then takes no damage, but the
        // effects still show.
        if (!Attacker() || character->Id() != Attacker()->Id()) {
            Hit(*character);
        }
    }
    PlayerServices& services = PlayerServices::Current();
    if (_hitVfx != CustomVfxType::None) {
        services.CreateVfx(_hitVfx, hit->point, Engine::Quaternion::LookRotation(hit->normal));
    }
    if (_spawnVfx != CustomVfxType::None) {
        services.CreateVfx(_spawnVfx, launch.position, Engine::Quaternion::LookRotation(along));
    }
    Destroy();
}

void FanProjectileSet::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    const ProjectileDescriptor shot = launch.descriptor.CopyWith(_bulletType);
    const Engine::Vector3 origin = Transform().Position();
    const Engine::Vector3 facing = Transform().Forward();
    auto fire = [&](const Engine::Vector3& start, const Engine::Vector3& along) {
        const Engine::Vector3 aim = start + along * Engine::Random::Range(3.0f, 6.0f);
        BaseProjectile::Create(shot, Attacker(), TargetMask(), aim, start, along, DamageValue(),
                               false, DebufPointer());
    };
    // Exactly `count` shots, each angle from its index, so the fan always ends.
    if (_count == 1) {
        fire(origin, facing);
    } else if (_count > 1 && _angle >= 0) {
        const float half = _angle / 2;
        // With 5 shots over 60 degrees, half is 30 and step is 15, so the angles are -30, -15, 0,
        // 15 and 30. A single shot is handled above, since it would divide by zero here.
        const float step = _angle / static_cast<float>(_count - 1);
        for (int i = 0; i < _count; ++i) {
            const float angle = -half + step * static_cast<float>(i);
            const Engine::Vector3 along =
                Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Up()) * facing;
            fire(origin + along * Engine::Random::Range(_offsetMin, _offsetMax), along);
        }
    }
    Destroy();
}

void DamageZoneProjectile::SetParts(Engine::Ref<BaseDamageZone> zone, float beginAttackTime,
                                    float destroyDelay, Engine::Ref<EnemyAimShape> aimShape) {
    _damageZone = std::move(zone);
    _beginAttackTime = beginAttackTime;
    _destroyDelay = destroyDelay;
    _enemyAimLine = std::move(aimShape);
}

void DamageZoneProjectile::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    Engine::Transform& transform = Transform();
    // Three places are possible: the launch position with _useDefaultPosition, the attacker's with
    // _useAttackerPosition, and otherwise, or when there is no attacker, the target position.
    if (!_useDefaultPosition) {
        transform.SetPosition(_useAttackerPosition && launch.attacker
                                  ? launch.attacker->Transform().Position()
                                  : launch.targetPosition);
    }
    transform.SetForward(Engine::Vector3::Forward());
    if (_damageZone) {
        _damageZone->SetAttacker(launch.attacker);
        _damageZone->SetDamage(launch.damage);
    }
    // A routine left from an earlier launch would switch this launch's zone on or off at its own
    // times, so it is stopped first.
    EngineClassesExtensions::TryKillRoutine(this, _routine);
    _routine = StartRoutine(ZoneRoutine());
}

// With a begin time of 1, a life time of 2 and no aim shape, the zone is on from 1 s to 3 s; a
// destroy delay of -1 becomes 0.5, so the object goes back at 3.5 s. An aim shape replaces the
// first wait with its own.
Engine::Routine DamageZoneProjectile::ZoneRoutine() {
    if (_enemyAimLine) {
        co_yield _enemyAimLine->BeginAttack(_beginAttackTime);
    } else {
        co_yield Engine::WaitForSeconds{_beginAttackTime};
    }
    if (_damageZone) {
        _damageZone->Activate(true);
    }
    co_yield Engine::WaitForSeconds{LifeTime()};
    if (_damageZone) {
        _damageZone->Activate(false);
    }
    _routine = {};
    DestroyWithDelay(_destroyDelay < 0 ? 0.5f : _destroyDelay, false);
}

void HookProjectile::Initialize(const ProjectileLaunch& launch) {
    BaseProjectile::Initialize(launch);
    if (_lineRenderer && _lineRenderer->SharedMaterial()) {
        // Update writes the scroll to the shared material, so reading it back lets the line's
        // texture continue where it stopped.
        _textureOffset = _lineRenderer->SharedMaterial()->GetTextureOffset(MainTexId());
    }
    _target = launch.target;
    _initialPosition = launch.position;
    // Kept in the anchor's space, so that the hook returns to the same point on the anchor even
    // when the anchor has moved.
    _localInitialPosition = BulletAnchor()
                                ? BulletAnchor()->Transform().InverseTransformPoint(launch.position)
                                : launch.position;
    _characterHealth = {};
    _hookTarget = nullptr;
    _isReverse = false;
    _isMovingTarget = false;
    if (Rigidbody()) {
        // Turning back or catching someone switched detection off during the previous flight.
        Rigidbody()->SetDetectCollisions(true);
    }
    const Engine::Transform* from = launch.attacker ? &launch.attacker->Transform() : nullptr;
    // The aim lies _maxDistance ahead of the attacker, not of the launch point. For an attacker at
    // the origin facing +z, a distance of 10 and a start at (1, 1.5, 0), the difference is (-1,
    // -1.5, 10), flattened to (-1, 0, 10), so the hook closes in on the attacker's line.
    const Engine::Vector3 reach = from != nullptr
                                      ? from->Position() + from->Forward() * _maxDistance
                                      : launch.position + launch.direction * _maxDistance;
    _velocityDirection = FlatFlight(reach - launch.position).Normalized();
    if (_velocityDirection != Engine::Vector3::Zero()) {
        Transform().SetForward(_velocityDirection);
    }
    // So far away that the first step of the return cannot count as moving away from the anchor.
    _lastPosition = Engine::Vector3::One() * std::numeric_limits<float>::max();
    _velocity = {};
    if (_lineRenderer) {
        _lineRenderer->SetPosition(0, {});
        _lineRenderer->SetPosition(1, {});
    }
    _active = true;
}

Engine::Vector3 HookProjectile::AnchorPoint() const {
    return BulletAnchor() ? BulletAnchor()->Transform().TransformPoint(_localInitialPosition)
                          : _initialPosition;
}

void HookProjectile::Update() {
    if (!_active) {
        return;
    }
    if (!_target || !BulletAnchor()) {
        Finish();
        return;
    }
    // Uses the direction found by the previous Update; the one computed below takes effect in the
    // next frame.
    _velocity = _velocityDirection * Speed();
    const Engine::Vector3 anchor = AnchorPoint();
    const Engine::Vector3 position = Transform().Position();
    if (_lineRenderer) {
        _textureOffset.x +=
            _rendererAnimationSpeed * Engine::Time::DeltaTime() * (_isReverse ? 1.0f : -1.0f);
        if (const Engine::Ref<Engine::Material> material = _lineRenderer->SharedMaterial()) {
            material->SetTextureOffset(MainTexId(), _textureOffset);
        }
        _lineRenderer->SetPosition(
            0, BulletAnchor()->Transform().TransformPoint(
                   _localInitialPosition + Engine::Vector3{0, 0, _rendererStartPointOffset}));
        _lineRenderer->SetPosition(1, position);
    }
    if (!_isReverse) {
        // The outward leg ends with a caught character or at _maxDistance from the fixed launch
        // position; the steering below belongs to the way back.
        if (_isMovingTarget
            || Engine::Vector3::Distance(_initialPosition, position) >= _maxDistance) {
            TurnBack();
        }
        return;
    }
    const Engine::Vector3 toAnchor = anchor - position;
    const float distance = toAnchor.Magnitude();
    _velocityDirection = toAnchor.Normalized();
    if (_isMovingTarget) {
        // The caught character is carried at the hook's position until it is within
        // _freeTargetDistance of the anchor, height ignored; it is let go there and the hook goes
        // home alone.
        if (distance == 0 || FlatFlight(toAnchor).Magnitude() <= _freeTargetDistance) {
            Release();
        } else if (_hookTarget != nullptr) {
            _hookTarget->SetPosition(position);
        }
    }
    // Growing distance means the hook has passed the anchor. With a still anchor and steps of 0.5,
    // it may be 0.3 short, then 0.2 past, which is nearer and goes on, then 0.7 past, which is
    // farther than 0.2 and finishes.
    if (distance == 0 || distance > Engine::Vector3::Distance(anchor, _lastPosition)) {
        Finish();
        return;
    }
    _lastPosition = position;
}

// Update decides the velocity and the physics step applies it. A zero one is skipped, which leaves
// the body's launch velocity in place until the first Update.
void HookProjectile::FixedUpdate() {
    if (_active && _target && _velocity != Engine::Vector3::Zero() && Rigidbody()) {
        Rigidbody()->SetVelocity(_velocity);
    }
}

// Detection goes off so that nothing met on the way back is hit; Initialize turns it on again.
void HookProjectile::TurnBack() {
    _velocityDirection = (AnchorPoint() - Transform().Position()).Normalized();
    _isReverse = true;
    if (Rigidbody()) {
        Rigidbody()->SetDetectCollisions(false);
    }
}

void HookProjectile::OnTriggerEnter(Engine::Collider& other) {
    if (!_active || _isReverse) {
        return;
    }
    CharacterHealth* character = CharacterOf(other);
    IHookTarget* hookTarget = nullptr;
    if (character != nullptr && IdMaskAdmits(TargetMask(), character->Id())) {
        // Any component may implement the interface, so they are tried in turn and the first match
        // is taken. A character without one turns the hook back as scenery does and takes no
        // damage.
        for (const auto& component : character->SceneObject()->Components()) {
            if ((hookTarget = dynamic_cast<IHookTarget*>(component.get())) != nullptr) {
                break;
            }
        }
    }
    if (hookTarget == nullptr) {
        TurnBack();
        return;
    }
    _hookTarget = hookTarget;
    _characterHealth = Engine::Ref<CharacterHealth>::From(character);
    _isMovingTarget = true;
    if (Rigidbody()) {
        Rigidbody()->SetDetectCollisions(false);
    }
    hookTarget->LockMovement();
    HitAndDestroy(character, false);
}

// Only `force` ends this projectile here: a catch deals its damage and the hook still has to bring
// the character back.
void HookProjectile::HitAndDestroy(CharacterHealth* target, bool force) {
    if (target != nullptr) {
        Hit(*target);
    }
    if (force) {
        Destroy();
    }
}

void HookProjectile::Release() {
    // Update calls this when the character is near enough, and Finish calls it again; the flag
    // lets only the first call schedule the unlock.
    if (!_isMovingTarget) {
        return;
    }
    _isMovingTarget = false;
    // Bound to the hooked character: dropped when that object goes away.
    if (_characterHealth && _hookTarget != nullptr) {
        IHookTarget* hookTarget = _hookTarget;
        EngineClassesExtensions::Delayed(
            *_characterHealth, [hookTarget] { hookTarget->UnlockMovement(); },
            _delayToUnlockMovement);
    }
}

void HookProjectile::Finish() {
    // Stays true after an early release, since Release leaves _characterHealth set; the end action
    // thus learns whether this flight caught anyone.
    const bool hooked = _characterHealth.IsSet();
    Release();
    _active = false;
    Transform().SetPosition(AnchorPoint());
    _velocity = {};
    _velocityDirection = {};
    if (Rigidbody()) {
        Rigidbody()->SetVelocity({});
    }
    // The action belongs to this shot only.
    const EndAction end = std::exchange(_onProjectileEnd, nullptr);
    if (end) {
        end(*this, hooked);
    }
    Destroy();
}

RUNTIME_RECORD_CONVERSIONS(ProjectilesFactory)
ENGINE_COMPONENT_TYPE(ProjectilesFactory)
RUNTIME_RECORD_CONVERSIONS(Projectile)
ENGINE_COMPONENT_TYPE(Projectile)
RUNTIME_RECORD_CONVERSIONS(MultyTargetProjectile)
ENGINE_COMPONENT_TYPE(MultyTargetProjectile)
RUNTIME_RECORD_CONVERSIONS(ParticleProjectile)
ENGINE_COMPONENT_TYPE(ParticleProjectile)
RUNTIME_RECORD_CONVERSIONS(VfxProjectile)
ENGINE_COMPONENT_TYPE(VfxProjectile)
RUNTIME_RECORD_CONVERSIONS(RaycastProjectile)
ENGINE_COMPONENT_TYPE(RaycastProjectile)
RUNTIME_RECORD_CONVERSIONS(FanProjectileSet)
ENGINE_COMPONENT_TYPE(FanProjectileSet)
RUNTIME_RECORD_CONVERSIONS(DamageZoneProjectile)
ENGINE_COMPONENT_TYPE(DamageZoneProjectile)
RUNTIME_RECORD_CONVERSIONS(HookProjectile)
ENGINE_COMPONENT_TYPE(HookProjectile)

void RegisterProjectilesComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ProjectilesFactory>();
    ComponentTypes::Register<Projectile>();
    ComponentTypes::Register<MultyTargetProjectile>();
    ComponentTypes::Register<ParticleProjectile>();
    ComponentTypes::Register<VfxProjectile>();
    ComponentTypes::Register<RaycastProjectile>();
}

void RegisterProjectileSetsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<FanProjectileSet>();
    ComponentTypes::Register<DamageZoneProjectile>();
    ComponentTypes::Register<HookProjectile>();
}

}  // namespace Game
