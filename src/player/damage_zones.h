#pragma once

// Areas that deal damage or admit characters by id:
// - SimpleCharacterHealthTrigger admits the characters whose id its mask contains (grenade
//   blasts, the healing fountain);
// - BaseDamageZone never hurts its attacker's id (with no attacker it hurts everyone) and shows
//   its effect and trail while active, growing and shrinking them when asked;
// - DamageZone deals its damage per second while active, one hit of Damage x period at most per
//   frame, and switches a navigation obstacle on when a character enters and off when any leaves;
// - HitDamageZone hits everyone inside (up to a limit) when it turns active and each character
//   that enters while it is, within a cone in front of its attacker when its angle is below 180.

#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "extensions/components/vfx.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/trail_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/combat_descriptors.h"
#include "world/behaviour_trigger.h"
#include "world/custom_vfx_type.h"

namespace Game {

class SimpleCharacterHealthTrigger : public BehaviourTrigger<CharacterHealth> {
public:
    const std::string& TargetMask() const { return _targetMask; }

    void SetTargetMask(std::string mask) { _targetMask = std::move(mask); }

    bool IsValid(CharacterHealth& target) override {
        return IdMaskAdmits(_targetMask, target.Id());
    }

    template <class Self = SimpleCharacterHealthTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_targetMask", &Self::_targetMask)};
    }

private:
    std::string _targetMask;
};

RUNTIME_TYPE_NAME(SimpleCharacterHealthTrigger, "Game.SimpleCharacterHealthTrigger");

class BaseDamageZone : public BehaviourTrigger<CharacterHealth> {
public:
    const Engine::Ref<DamageSource>& Attacker() const { return _attacker; }

    void SetAttacker(Engine::Ref<DamageSource> attacker) { _attacker = std::move(attacker); }

    const std::optional<DebufDescriptor>& Debuf() const { return _debuf; }

    void SetDebuf(std::optional<DebufDescriptor> debuf) { _debuf = std::move(debuf); }

    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;

    virtual void Activate(bool value);

    // The sphere's radius; the effect is scaled flat by radius / the effect's default radius.
    virtual void SetRadius(float radius);

    void ScaleVfx(float scale);

    // Never the attacker's own id; everyone without an attacker.
    bool IsValid(CharacterHealth& target) override;

    void SetParts(Engine::Ref<Engine::SphereCollider> sphere, Engine::Ref<Loomwork::Vfx> vfx = {},
                  Engine::Ref<Engine::TrailRenderer> trail = {});

    void SetActivateOnEnable(bool value) { _activateOnEnble = value; }

    void SetUpscaleOnActivate(float speed, float power) {
        _upscaleOnActivateSpeed = speed;
        _upscaleOnActivatePower = power;
    }

    void SetDownscaleOnDeactivate(bool value) { _downscaleOnDeactivate = value; }

    template <class Self = BaseDamageZone>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_activateOnEnble", &Self::_activateOnEnble),
                          Field("_sphereCollider", &Self::_sphereCollider),
                          Field("_vfx", &Self::_vfx),
                          Field("_trail", &Self::_trail),
                          Field("_vfxDefaultRadius", &Self::_vfxDefaultRadius),
                          Field("_upscaleOnActivateSpeed", &Self::_upscaleOnActivateSpeed),
                          Field("_upscaleOnActivatePower", &Self::_upscaleOnActivatePower),
                          Field("_downscaleOnDeactivate", &Self::_downscaleOnDeactivate)};
    }

protected:
    void OnEnable() override;

    // Deals one blow of the zone's kind to `target`.
    void Hit(CharacterHealth& target, float damage);

private:
    Engine::Routine UpscaleRoutine();
    Engine::Routine DownscaleRoutine();

    Engine::Ref<DamageSource> _attacker;
    std::optional<DebufDescriptor> _debuf;
    bool _activateOnEnble = false;
    Engine::Ref<Engine::SphereCollider> _sphereCollider;
    Engine::Ref<Loomwork::Vfx> _vfx;
    Engine::Ref<Engine::TrailRenderer> _trail;
    float _vfxDefaultRadius = 1;
    float _upscaleOnActivateSpeed = 0;
    float _upscaleOnActivatePower = 1;
    bool _downscaleOnDeactivate = false;
    Engine::RoutineHandle _downscaleRoutine;
    Engine::RoutineHandle _upscaleRoutine;
};

RUNTIME_TYPE_NAME(BaseDamageZone, "Game.BaseDamageZone");

class DamageZone : public BaseDamageZone {
public:
    float Damage() const override { return _damagePerSecond; }

    void SetDamage(float damage) override { _damagePerSecond = damage; }

    void Activate(bool value) override;

    bool IsActive() const { return _damageRoutine.IsRunning(); }

    // A period of 0 or less would deal nothing every frame (or heal): such a zone deals nothing
    // and logs it once.
    void SetTiming(float attackPeriod, float activationDelay, bool damageOnEnter) {
        _attackPeriod = attackPeriod;
        _activationDelay = activationDelay;
        _damageOnEnter = damageOnEnter;
    }

    void SetObstacle(Engine::Ref<Engine::NavMeshObstacle> obstacle) {
        _obstacle = std::move(obstacle);
    }

    void SetPlayFeedback(bool value) { _playFeedback = value; }

    template <class Self = DamageZone>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseDamageZone, Self>(),
                              std::tuple{Field("_damagePerSecond", &Self::_damagePerSecond),
                                         Field("_obstacle", &Self::_obstacle),
                                         Field("_playFeedback", &Self::_playFeedback),
                                         Field("_damageOnEnter", &Self::_damageOnEnter),
                                         Field("_attackPeriod", &Self::_attackPeriod),
                                         Field("_activationDelay", &Self::_activationDelay)});
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(CharacterHealth& target) override;
    void OnEndInteraction(CharacterHealth& target) override;

private:
    Engine::Routine DamageRoutine();
    Engine::Routine FeedbackRoutine();

    float _damagePerSecond = 1;
    Engine::Ref<Engine::NavMeshObstacle> _obstacle;
    bool _playFeedback = false;
    bool _damageOnEnter = false;
    float _attackPeriod = 1;
    float _activationDelay = 0;
    Engine::RoutineHandle _damageRoutine;
    Engine::RoutineHandle _feedbackRoutine;
    std::vector<Engine::Ref<CharacterHealth>> _targets;
    bool _reportedPeriod = false;
};

RUNTIME_TYPE_NAME(DamageZone, "Game.DamageZone");

class HitDamageZone : public BaseDamageZone {
public:
    float Damage() const override { return _damage; }

    void SetDamage(float damage) override { _damage = damage; }

    // A repeated activation does not hit again.
    void Activate(bool value) override;

    bool IsActive() const { return _active; }

    // Everyone inside, in order of entry, up to the target limit.
    void DamageAll();

    void ApplyDamage(CharacterHealth& target);

    void SetHits(float angle, int maxTargetCount, bool shouldDamageOnActive = true,
                 bool damageOnEnter = true) {
        _angle = angle;
        _maxTargetCount = maxTargetCount;
        _shouldDamageOnActive = shouldDamageOnActive;
        _damageOnEnter = damageOnEnter;
    }

    void SetHitVfx(CustomVfxType type) { _hitVfx = type; }

    void SetPlayFeedback(bool value) { _playFeedback = value; }

    template <class Self = HitDamageZone>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseDamageZone, Self>(),
            std::tuple{Field("_damage", &Self::_damage),
                       Field("_shouldDamageOnActive", &Self::_shouldDamageOnActive),
                       Field("_playFeedback", &Self::_playFeedback),
                       Field("_damageOnEnter", &Self::_damageOnEnter),
                       Field("_angle", &Self::_angle),
                       Field("_maxTargetCount", &Self::_maxTargetCount),
                       Field("_hitVfx", &Self::_hitVfx)});
    }

protected:
    void OnBeginInteraction(CharacterHealth& target) override;

private:
    float _damage = 10;
    bool _active = false;
    bool _shouldDamageOnActive = true;
    bool _playFeedback = false;
    bool _damageOnEnter = true;
    float _angle = 180;
    int _maxTargetCount = 2147483647;
    CustomVfxType _hitVfx = CustomVfxType::None;
    std::vector<Engine::Ref<CharacterHealth>> _targets;
    bool _reportedNoAttacker = false;
};

RUNTIME_TYPE_NAME(HitDamageZone, "Game.HitDamageZone");

// The conversions of these components' fields compile once, in damage_zones.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SimpleCharacterHealthTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DamageZone);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HitDamageZone);

}  // namespace Game
