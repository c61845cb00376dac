#pragma once

// Everything the hero and the enemies shoot: pooled products of the projectile factory, keyed by
// BulletType. BaseProjectile::Create takes one of the descriptor's kind and initialises it with
// the attacker, the target (or a target mask), the start, the direction, the damage and an
// optional debuff; each kind then flies and hits in its own way:
// - Projectile flies straight or homes on its target, hits masked characters (Ranged) and is
//   returned by scenery unless it deals multiple hits; MultyTargetProjectile chains through a
//   list of targets;
// - RaycastProjectile hits at once along one ray; FanProjectileSet fires a fan of shots;
// - DamageZoneProjectile opens a damage zone on the ground for a while;
// - HookProjectile flies out, hooks one character and pulls it back to its anchor.
// The grenades (grenades.h) are kinds of the same family.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "extensions/components/vfx.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/bullet_type.h"
#include "settings/combat_descriptors.h"
#include "world/custom_vfx_type.h"

namespace Game {

class BaseDamageZone;
class EnemyAimShape;

// What a hook can drag: the hero's hook target.
class IHookTarget {
public:
    virtual void LockMovement() = 0;
    virtual void UnlockMovement() = 0;
    virtual void SetPosition(const Engine::Vector3& position) = 0;

protected:
    ~IHookTarget() = default;
};

// What a shot is fired with. The base keeps neither the target nor the target point; the kinds
// that need them do.
struct ProjectileLaunch {
    ProjectileDescriptor descriptor;
    Engine::Ref<DamageSource> attacker;
    Engine::Ref<CharacterHealth> target;
    std::string targetMask;
    Engine::Vector3 targetPosition;
    Engine::Vector3 position;
    Engine::Vector3 direction;
    float damage = 0;
    bool critical = false;
    const DebufDescriptor* debuf = nullptr;
};

class BaseProjectile : public TypedFactoryProduct<BulletType> {
public:
    using AttackerRef = Engine::Ref<DamageSource>;
    using TargetRef = Engine::Ref<CharacterHealth>;

    // A product of the launch's kind from the scene's projectile factory, initialised; none
    // (logged) when there is no factory or it has no template of the kind.
    static Engine::Ref<BaseProjectile> Create(const ProjectileLaunch& launch,
                                              Engine::Ref<Engine::SceneObject> bulletParent = {});

    // A shot at a mask of ids towards a point; none (logged by the factory) when the scene has
    // no projectile factory or it has no template of the kind, and then nothing is fired.
    static Engine::Ref<BaseProjectile>
    Create(const ProjectileDescriptor& descriptor, const AttackerRef& attacker,
           const std::string& targetMask, const Engine::Vector3& targetPosition,
           const Engine::Vector3& position, const Engine::Vector3& direction, float damage,
           bool critical, const DebufDescriptor* debuf = nullptr,
           Engine::Ref<Engine::SceneObject> bulletParent = {});

    // A shot at a character: its id is the mask and its position the target point.
    static Engine::Ref<BaseProjectile> Create(const ProjectileDescriptor& descriptor,
                                              const AttackerRef& attacker, const TargetRef& target,
                                              const Engine::Vector3& position,
                                              const Engine::Vector3& direction, float damage,
                                              bool critical, const DebufDescriptor* debuf = nullptr,
                                              Engine::Ref<Engine::SceneObject> bulletParent = {});

    BaseProjectile& WithBulletAnchore(Engine::Ref<Engine::SceneObject> anchor) {
        _bulletAnchor = std::move(anchor);
        return *this;
    }

    const Engine::Ref<Engine::Rigidbody>& Rigidbody() const { return _rigidbody; }

    float Speed() const { return _speed; }

    float AimSpeed() const { return _aimSpeed; }

    float LifeTime() const { return _lifeTime; }

    void SetLifeTime(float seconds) { _lifeTime = seconds; }

    const AttackerRef& Attacker() const { return _attacker; }

    const std::string& TargetMask() const { return _targetMask; }

    float DamageValue() const { return _damage; }

    virtual void Initialize(const ProjectileLaunch& launch);

    // The destroy effect, then back to the pool.
    void Destroy() override;

    void TryCreateVfx(CustomVfxType type);

    void SetRigidbody(Engine::Ref<Engine::Rigidbody> body) { _rigidbody = std::move(body); }

    void SetVfxs(CustomVfxType creation, CustomVfxType destroy) {
        _creationVfx = creation;
        _destroyVfx = destroy;
    }

    template <class Self = BaseProjectile>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<BulletType>, Self>(),
            std::tuple{Field("_rigidbody", &Self::_rigidbody),
                       Field("_creationVfx", &Self::_creationVfx),
                       Field("_destroyVfx", &Self::_destroyVfx), Field("_speed", &Self::_speed),
                       Field("_aimSpeed", &Self::_aimSpeed), Field("_lifeTime", &Self::_lifeTime)});
    }

protected:
    // Deals one ranged blow of this projectile to `target`.
    void Hit(CharacterHealth& target);

    // The base initialisation of a thrown kind: a body flies the throw when `flying`, else the
    // projectile sits still on the launch's target point.
    void Land(const ProjectileLaunch& launch, bool flying);

    const Engine::Ref<Engine::SceneObject>& BulletAnchor() const { return _bulletAnchor; }

    bool Critical() const { return _critical; }

    const DebufDescriptor* DebufPointer() const { return _debuf ? &*_debuf : nullptr; }

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    CustomVfxType _creationVfx = CustomVfxType::None;
    CustomVfxType _destroyVfx = CustomVfxType::None;
    float _speed = 10;
    float _aimSpeed = 0;
    float _lifeTime = 3;
    std::optional<DebufDescriptor> _debuf;
    float _damage = 1;
    bool _critical = false;
    AttackerRef _attacker;
    std::string _targetMask;
    Engine::Ref<Engine::SceneObject> _bulletAnchor;
};

RUNTIME_TYPE_NAME(BaseProjectile, "Game.BaseProjectile");

class ProjectilesFactory final
    : public TypedFactory<ProjectilesFactory, BaseProjectile, BulletType> {};

RUNTIME_TYPE_NAME(ProjectilesFactory, "Game.ProjectilesFactory");

class Projectile : public BaseProjectile, public Engine::TriggerListener {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    // Damages a given target, plays the arrow hit of arrow-like kinds, and is returned unless it
    // deals multiple hits (or `force`).
    virtual void HitAndDestroy(CharacterHealth* target, bool force);

    void Destroy() override;

    const TargetRef& Target() const { return _target; }

    void SetMultyDamage(bool value) { _multyDamage = value; }

    void SetAutodestroy(bool value) { _autodestroy = value; }

    void SetImpactVfx(CustomVfxType type) { _vfx = type; }

    void SetSpin(Engine::Ref<Engine::SceneObject> mesh, const Engine::Vector3& axis, float speed) {
        _meshToRotate = std::move(mesh);
        _localAxis = axis;
        _rotationSpeed = speed;
    }

    template <class Self = Projectile>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseProjectile, Self>(),
                              std::tuple{Field("_meshToRotate", &Self::_meshToRotate),
                                         Field("_localAxis", &Self::_localAxis),
                                         Field("_rotationSpeed", &Self::_rotationSpeed),
                                         Field("_vfx", &Self::_vfx),
                                         Field("_multyDamage", &Self::_multyDamage),
                                         Field("_autodestroy", &Self::_autodestroy)});
    }

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    bool MultyDamage() const { return _multyDamage; }

    bool Autodestroy() const { return _autodestroy; }

    void SetTarget(TargetRef target) { _target = std::move(target); }

private:
    Engine::Ref<Engine::SceneObject> _meshToRotate;
    Engine::Vector3 _localAxis{0, 1, 0};
    float _rotationSpeed = 1;
    CustomVfxType _vfx = CustomVfxType::None;
    bool _multyDamage = false;
    bool _autodestroy = true;
    TargetRef _target;
};

RUNTIME_TYPE_NAME(Projectile, "Game.Projectile");

// Chains from one target of its list to the next (templates with multiple hits).
class MultyTargetProjectile : public Projectile {
public:
    void SetTargets(const std::vector<TargetRef>& targets) { _targets = targets; }

    void Initialize(const ProjectileLaunch& launch) override;

    void HitAndDestroy(CharacterHealth* target, bool force) override;

    void SetImpactVfxs(std::vector<CustomVfxType> types) { _inpactVfxs = std::move(types); }

    template <class Self = MultyTargetProjectile>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<Projectile, Self>(),
                              std::tuple{Runtime::Field("_inpactVfxs", &Self::_inpactVfxs)});
    }

private:
    std::vector<TargetRef> _targets;
    ProjectileDescriptor _descriptor;
    std::vector<CustomVfxType> _inpactVfxs;
};

RUNTIME_TYPE_NAME(MultyTargetProjectile, "Game.MultyTargetProjectile");

// Lets its particles die out before it goes back.
class ParticleProjectile : public Projectile {
public:
    void Destroy() override;

    void SetParticleSystem(Engine::Ref<Engine::ParticleSystem> system) {
        _particleSystem = std::move(system);
    }

    template <class Self = ParticleProjectile>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<Projectile, Self>(),
            std::tuple{Runtime::Field("_particleSystem", &Self::_particleSystem)});
    }

private:
    Engine::Routine DestroyRoutine();

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::RoutineHandle _destroyRoutine;
};

RUNTIME_TYPE_NAME(ParticleProjectile, "Game.ParticleProjectile");

// Plays its effects as it starts.
class VfxProjectile : public Projectile {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetVfxs(std::vector<Engine::Ref<Loomwork::Vfx>> vfxs) { _vfxs = std::move(vfxs); }

    template <class Self = VfxProjectile>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<Projectile, Self>(),
                              std::tuple{Runtime::Field("vfxs", &Self::_vfxs)});
    }

private:
    std::vector<Engine::Ref<Loomwork::Vfx>> _vfxs;
};

RUNTIME_TYPE_NAME(VfxProjectile, "Game.VfxProjectile");

// Hits at once along one ray, never its own attacker's id.
class RaycastProjectile : public BaseProjectile {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetVfxTypes(CustomVfxType hit, CustomVfxType spawn) {
        _hitVfx = hit;
        _spawnVfx = spawn;
    }

    template <class Self = RaycastProjectile>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseProjectile, Self>(),
                              std::tuple{Runtime::Field("_hitVfx", &Self::_hitVfx),
                                         Runtime::Field("_spawnVfx", &Self::_spawnVfx)});
    }

private:
    CustomVfxType _hitVfx = CustomVfxType::None;
    CustomVfxType _spawnVfx = CustomVfxType::None;
};

RUNTIME_TYPE_NAME(RaycastProjectile, "Game.RaycastProjectile");

// Fires `count` shots of its bullet type in a fan about its facing, then is returned.
class FanProjectileSet : public BaseProjectile {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetFan(BulletType bulletType, int count, float angle, float minOffset = 0,
                float maxOffset = 0) {
        _bulletType = bulletType;
        _count = count;
        _angle = angle;
        _offsetMin = minOffset;
        _offsetMax = maxOffset;
    }

    template <class Self = FanProjectileSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseProjectile, Self>(),
            std::tuple{Field("_bulletType", &Self::_bulletType), Field("_count", &Self::_count),
                       Field("_angle", &Self::_angle), Field("_offsetMin", &Self::_offsetMin),
                       Field("_offsetMax", &Self::_offsetMax)});
    }

private:
    BulletType _bulletType = BulletType::Default;
    int _count = 1;
    float _angle = 45;
    float _offsetMin = 0;
    float _offsetMax = 0;
};

RUNTIME_TYPE_NAME(FanProjectileSet, "Game.FanProjectileSet");

// A damage zone placed on the ground: after the wind-up (its aim shape's, or a plain wait) the
// zone is active for the life time, then the projectile goes back after its destroy delay.
class DamageZoneProjectile : public BaseProjectile {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetParts(Engine::Ref<BaseDamageZone> zone, float beginAttackTime, float destroyDelay = -1,
                  Engine::Ref<EnemyAimShape> aimShape = {});

    void SetPlacement(bool useAttackerPosition, bool useDefaultPosition) {
        _useAttackerPosition = useAttackerPosition;
        _useDefaultPosition = useDefaultPosition;
    }

    template <class Self = DamageZoneProjectile>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseProjectile, Self>(),
                              std::tuple{Field("_damageZone", &Self::_damageZone),
                                         Field("_useAttackerPosition", &Self::_useAttackerPosition),
                                         Field("_useDefaultPosition", &Self::_useDefaultPosition),
                                         Field("_enemyAimLine", &Self::_enemyAimLine),
                                         Field("_beginAttackTime", &Self::_beginAttackTime),
                                         Field("_destroyDelay", &Self::_destroyDelay)});
    }

private:
    Engine::Routine ZoneRoutine();

    Engine::Ref<BaseDamageZone> _damageZone;
    bool _useAttackerPosition = false;
    bool _useDefaultPosition = false;
    Engine::Ref<EnemyAimShape> _enemyAimLine;
    float _beginAttackTime = 0;
    float _destroyDelay = -1;
    Engine::RoutineHandle _routine;
};

RUNTIME_TYPE_NAME(DamageZoneProjectile, "Game.DamageZoneProjectile");

// Flies out from its anchor, hooks the first masked character that can be dragged and pulls it
// back; whatever else it touches, or its full reach, turns it back. It ends at the anchor with
// OnProjectileEnd(itself, whether a character was hooked). A hook whose target or anchor is
// missing, or goes, ends in its next frame and frees what it holds, so that the shooter, which
// sets OnProjectileEnd after the creation, always hears the end.
class HookProjectile : public BaseProjectile, public Engine::TriggerListener {
public:
    using EndAction = std::function<void(HookProjectile&, bool)>;

    const EndAction& OnProjectileEnd() const { return _onProjectileEnd; }

    // One action per shot: a new one replaces the last shot's.
    void SetOnProjectileEnd(EndAction action) { _onProjectileEnd = std::move(action); }

    void Initialize(const ProjectileLaunch& launch) override;

    // Damages a given target; returned only with `force`.
    void HitAndDestroy(CharacterHealth* target, bool force);

    bool IsReverse() const { return _isReverse; }

    bool IsMovingTarget() const { return _isMovingTarget; }

    void SetReach(float maxDistance, float freeTargetDistance, float delayToUnlockMovement = 1.5f) {
        _maxDistance = maxDistance;
        _freeTargetDistance = freeTargetDistance;
        _delayToUnlockMovement = delayToUnlockMovement;
    }

    void SetRope(Engine::Ref<Engine::LineRenderer> rope, float animationSpeed,
                 float startPointOffset = 0) {
        _lineRenderer = std::move(rope);
        _rendererAnimationSpeed = animationSpeed;
        _rendererStartPointOffset = startPointOffset;
    }

    template <class Self = HookProjectile>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseProjectile, Self>(),
            std::tuple{Field("_maxDistance", &Self::_maxDistance),
                       Field("_delayToUnlockMovement", &Self::_delayToUnlockMovement),
                       Field("_freeTargetDistance", &Self::_freeTargetDistance),
                       Field("_lineRenderer", &Self::_lineRenderer),
                       Field("_rendererAnimationSpeed", &Self::_rendererAnimationSpeed),
                       Field("_rendererStartPointOffset", &Self::_rendererStartPointOffset)});
    }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    // The launch point as the anchor moves (the start point when there is no anchor).
    Engine::Vector3 AnchorPoint() const;
    void TurnBack();
    void Release();
    void Finish();

    float _maxDistance = 10;
    float _delayToUnlockMovement = 1.5f;
    float _freeTargetDistance = 5;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _rendererAnimationSpeed = 0;
    float _rendererStartPointOffset = 0;
    Engine::Vector2 _textureOffset;
    Engine::Vector3 _initialPosition;
    Engine::Vector3 _localInitialPosition;
    bool _isReverse = false;
    bool _isMovingTarget = false;
    bool _active = false;
    Engine::Vector3 _velocity;
    Engine::Vector3 _velocityDirection;
    Engine::Vector3 _lastPosition;
    TargetRef _target;
    TargetRef _characterHealth;
    IHookTarget* _hookTarget = nullptr;
    EndAction _onProjectileEnd;
};

RUNTIME_TYPE_NAME(HookProjectile, "Game.HookProjectile");

// The conversions of these components' fields compile once, in projectiles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProjectilesFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ProjectilesFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Projectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Projectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyTargetProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultyTargetProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ParticleProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ParticleProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VfxProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VfxProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaycastProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaycastProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FanProjectileSet);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FanProjectileSet);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DamageZoneProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DamageZoneProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HookProjectile);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HookProjectile);

}  // namespace Game
