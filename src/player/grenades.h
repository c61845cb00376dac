#pragma once

// The area weapons of the projectile family: a Grenade shows its blast circle where it lands and,
// when its countdown is over, hurts every character inside. A physical grenade flies a ballistic
// arc and counts down from its first contact; a static one sits on its landing point at once
// while a flight view animates the throw. DropProjectile hits while flying and opens a damage
// zone where it lands; StaticGrenadeSet spawns sub-projectiles in a circle or a fan, one per
// period.

#include <tuple>
#include <vector>

#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "player/projectiles.h"
#include "world/shake_type.h"

namespace Game {

class DamageZone;
class SimpleCharacterHealthTrigger;

// Animates the flight of a static grenade over its countdown (t from 0 to 1).
class StaticGrenadeView : public Engine::Behaviour {
public:
    virtual void Lerp(float t) = 0;

    virtual void Initialize(float angle, const Engine::Vector3& from, const Engine::Vector3& to) {
        (void)angle;
        (void)from;
        (void)to;
    }
};

RUNTIME_TYPE_NAME(StaticGrenadeView, "Game.StaticGrenadeView");

class Grenade : public BaseProjectile, public Engine::CollisionListener {
public:
    // The launch velocity that lands on `to` from `from` when thrown `angle` degrees above the
    // horizontal under the world's gravity; none when no finite throw reaches it (a target on
    // the line of the throw, or straight up).
    [[nodiscard]] static std::optional<Engine::Vector3>
    CalculateDirection(const Engine::Vector3& from, const Engine::Vector3& to, float angle);

    void Initialize(const ProjectileLaunch& launch) override;

    void Scale(float value);
    void ScaleRoot(float value);
    void StartExplosionRoutine();

    float Radius() const { return _radius; }

    float ExplosionTime() const { return _explosionTime; }

    bool IsCountingDown() const { return _routine.IsRunning(); }

    void SetParts(Engine::Ref<SimpleCharacterHealthTrigger> trigger,
                  Engine::Ref<Engine::SceneObject> indicator,
                  Engine::Ref<Engine::SceneObject> dot = {},
                  Engine::Ref<StaticGrenadeView> view = {});

    void SetExplosion(float radius, float time, float speedPower, float angle,
                      ShakeType shake = ShakeType::None) {
        _radius = radius;
        _explosionTime = time;
        _explosionSpeedPower = speedPower;
        _angle = angle;
        _shake = shake;
    }

    void SetExplosionVfx(CustomVfxType type) { _explosionVfx = type; }

    template <class Self = Grenade>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseProjectile, Self>(),
            std::tuple{Field("_explosionVfx", &Self::_explosionVfx),
                       Field("_radius", &Self::_radius),
                       Field("_explosionTime", &Self::_explosionTime),
                       Field("_explosionSpeedPower", &Self::_explosionSpeedPower),
                       Field("_angle", &Self::_angle),
                       Field("_dontRecalculateDirection", &Self::_dontRecalculateDirection),
                       Field("_explosionIndicator", &Self::_explosionIndicator),
                       Field("_explosionIndicatorDot", &Self::_explosionIndicatorDot),
                       Field("_trigger", &Self::_trigger), Field("_shake", &Self::_shake),
                       Field("_view", &Self::_view)});
    }

protected:
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine ExplosionRoutine();
    Engine::Routine LifeTimeRoutine();

    CustomVfxType _explosionVfx = CustomVfxType::FxGreandeExplosion;
    float _radius = 1;
    float _explosionTime = 1;
    float _explosionSpeedPower = 1;
    float _angle = 60;
    bool _dontRecalculateDirection = false;
    Engine::Ref<Engine::SceneObject> _explosionIndicator;
    Engine::Ref<Engine::SceneObject> _explosionIndicatorDot;
    Engine::Ref<SimpleCharacterHealthTrigger> _trigger;
    ShakeType _shake = ShakeType::None;
    Engine::Ref<StaticGrenadeView> _view;
    Engine::RoutineHandle _routine;
    Engine::RoutineHandle _lifeTimeRoutine;
    std::vector<Engine::Ref<CharacterHealth>> _targets;
};

RUNTIME_TYPE_NAME(Grenade, "Game.Grenade");

// A physical grenade whose mesh points along its velocity and spins about its own axis.
class ProjectileGrenade : public Grenade {
public:
    void SetMeshes(Engine::Ref<Engine::SceneObject> bulletMesh,
                   Engine::Ref<Engine::SceneObject> rotationMesh) {
        _bulletMesh = std::move(bulletMesh);
        _bulletRotationMesh = std::move(rotationMesh);
    }

    template <class Self = ProjectileGrenade>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<Grenade, Self>(),
            std::tuple{Runtime::Field("_bulletMesh", &Self::_bulletMesh),
                       Runtime::Field("_bulletRotationMesh", &Self::_bulletRotationMesh)});
    }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _bulletMesh;
    Engine::Ref<Engine::SceneObject> _bulletRotationMesh;
};

RUNTIME_TYPE_NAME(ProjectileGrenade, "Game.ProjectileGrenade");

// Flies the mesh along a quadratic curve over the midpoint raised by the throw angle.
class BallisticGrenadeView : public StaticGrenadeView {
public:
    void Initialize(float angle, const Engine::Vector3& from, const Engine::Vector3& to) override;
    void Lerp(float t) override;

    void SetProjectile(Engine::Ref<Engine::SceneObject> projectile) {
        _projectile = std::move(projectile);
    }

    template <class Self = BallisticGrenadeView>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_projectile", &Self::_projectile)};
    }

private:
    Engine::Ref<Engine::SceneObject> _projectile;
    Engine::Vector3 _position;
    Engine::Vector3 _targetPosition;
    Engine::Vector3 _center;
    Engine::Vector3 _positionToCenter;
    Engine::Vector3 _centerToTargetPosition;
    Engine::Vector3 _positionToTargetPosition;
};

RUNTIME_TYPE_NAME(BallisticGrenadeView, "Game.BallisticGrenadeView");

// The attacker itself jumps onto the landing point (just short of it) during the countdown.
class JumpGrenadeView : public StaticGrenadeView {
public:
    void Initialize(float angle, const Engine::Vector3& from, const Engine::Vector3& to) override;
    void Lerp(float t) override;

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Vector3 _sourcePosition;
    Engine::Vector3 _targetPosition;
};

RUNTIME_TYPE_NAME(JumpGrenadeView, "Game.JumpGrenadeView");

// Falls from a height onto its landing point over the countdown.
class MeteoriteGrenadeView : public StaticGrenadeView {
public:
    void Lerp(float t) override;

    void SetParts(Engine::Ref<Engine::SceneObject> projectile, float height) {
        _projectile = std::move(projectile);
        _height = height;
    }

    template <class Self = MeteoriteGrenadeView>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_projectile", &Self::_projectile),
                          Runtime::Field("_height", &Self::_height)};
    }

private:
    Engine::Ref<Engine::SceneObject> _projectile;
    float _height = 10;
};

RUNTIME_TYPE_NAME(MeteoriteGrenadeView, "Game.MeteoriteGrenadeView");

// Hits masked characters while it flies; where it first lands it opens its damage zone for its
// explosion time.
class DropProjectile : public BaseProjectile, public Engine::CollisionListener {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetDamageZone(Engine::Ref<DamageZone> zone) { _damageZone = std::move(zone); }

    template <class Self = DropProjectile>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseProjectile, Self>(),
                              std::tuple{Runtime::Field("_explosionTime", &Self::_explosionTime),
                                         Runtime::Field("_damageZone", &Self::_damageZone)});
    }

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine ExplosionRoutine();
    Engine::Routine LifeTimeRoutine();

    float _explosionTime = 1;
    Engine::Ref<DamageZone> _damageZone;
    Engine::RoutineHandle _routine;
    Engine::RoutineHandle _lifeTimeRoutine;
    bool _landed = false;
};

RUNTIME_TYPE_NAME(DropProjectile, "Game.DropProjectile");

enum class GrenadeDistributionType : std::int32_t {
    InCircle = 0,
    Fan = 1,
};
RUNTIME_TYPE_NAME(GrenadeDistributionType, "Game.GrenadeDistributionType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GrenadeDistributionType);

class StaticGrenadeSet : public BaseProjectile {
public:
    void Initialize(const ProjectileLaunch& launch) override;

    void SetSet(GrenadeDistributionType type, int count, float radius, float angle, float period,
                const ProjectileDescriptor& sub) {
        _distributionType = type;
        _count = count;
        _radius = radius;
        _angle = angle;
        _period = period;
        _subProjectileDescriptor = sub;
    }

    template <class Self = StaticGrenadeSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseProjectile, Self>(),
            std::tuple{Field("_distributionType", &Self::_distributionType),
                       Field("_radius", &Self::_radius), Field("_count", &Self::_count),
                       Field("_angle", &Self::_angle), Field("_period", &Self::_period),
                       Field("_subProjectileDescriptor", &Self::_subProjectileDescriptor)});
    }

private:
    Engine::Routine SpawnRoutine(Engine::Vector3 targetPosition);

    GrenadeDistributionType _distributionType = GrenadeDistributionType::InCircle;
    float _radius = 5;
    int _count = 5;
    float _angle = 5;
    float _period = 0.25f;
    ProjectileDescriptor _subProjectileDescriptor;
    Engine::RoutineHandle _routine;
};

RUNTIME_TYPE_NAME(StaticGrenadeSet, "Game.StaticGrenadeSet");

// The conversions of these components' fields compile once, in grenades.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Grenade);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProjectileGrenade);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DropProjectile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticGrenadeSet);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BallisticGrenadeView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MeteoriteGrenadeView);

}  // namespace Game
