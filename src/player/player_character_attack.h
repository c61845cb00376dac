#pragma once

// The hero fights by itself: PlayerAttackTrigger is its attack zone (a capsule trigger whose
// radius is the selected weapon's reach, on only while a weapon is selected, with a ring that can
// show the reach), and PlayerCharacterAttack, the zone's target side, runs the attack routine as
// soon as a character enters: it picks the nearest attackable character, turns the hero towards
// it during the wind-up, then strikes with a melee sweep over a cone in front of the hero or with
// a projectile at the chosen target, once per attack period until the zone is empty.

#include <optional>
#include <tuple>
#include <vector>

#include "extensions/components/vfx.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health_trigger.h"
#include "settings/combat_descriptors.h"
#include "settings/player_character_types.h"

namespace Game {

class CharacterAnimator;
class CharacterTool;
class CharacterToolController;
class CharacterWeapon;

class PlayerCharacterAttack : public CharacterHealthTriggerTarget {
public:
    Runtime::Event<> AttackStarted;
    Runtime::Event<> AttackActionStarted;

    float StartAttackTime = 0.5f;
    float AttackPeriod = 1;
    // The kind MeleeAttack means a melee weapon; none means the hero cannot attack.
    std::optional<Game::ProjectileDescriptor> ProjectileDescriptor;
    Engine::Ref<Engine::SceneObject> BulletAnchor;
    Engine::Ref<Loomwork::Vfx> Vfx;
    float AttackAngle = 45;
    float ToolStartActionTime = 0.5f;
    CharacterAction ToolAction = CharacterAction::Empty;
    int ToolActionCount = 0;
    float Damage = 1;
    float CriticalValue = 0;
    float CriticalChance = 0;
    bool CanAttack = true;
    bool DisableAttack = false;
    Engine::Ref<CharacterHealth> CurrentTarget;
    WeaponType CurrentWeaponType = WeaponType::Default;

    // The number of swing variants the equipped weapon's rarity allows (2 until the save knows).
    int MaxToolActionCount() const;

    // The hero's own damage (its attack power). It is the attack's damage unless the selected
    // weapon overrides it.
    void SetHeroDamage(float damage);

    // A weapon's fixed damage, or none to go back to the hero's own.
    void SetDamageOverride(std::optional<float> damage);

    void StartAttack();
    // Starts the attack when anybody is in reach.
    void TryStartAttack();
    void StopAttack();
    void SetNoTargets(bool value);

    // One roll per strike: the base damage with the weapon type's bonus, times the critical
    // multiplier when the draw is at most the critical chance.
    float GetDamage(bool& critical) const;

    void PrepareToAttackEnemy(CharacterHealth& enemy);
    void AttackEnemy(CharacterHealth& enemy);

    bool IsAttacking() const { return _attackRoutine.IsRunning(); }

    void SetParts(Engine::Ref<CharacterHealth> attacker, Engine::Ref<CharacterAnimator> animator,
                  Engine::Ref<CharacterToolController> toolController = {});

    template <class Self = PlayerCharacterAttack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<CharacterHealthTriggerTarget, Self>(),
                              std::tuple{Field("_attacker", &Self::_attacker),
                                         Field("_animator", &Self::_animator),
                                         Field("_toolController", &Self::_toolController)});
    }

protected:
    void OnTargetAdded(CharacterHealth& target) override;
    void OnEnable() override;

private:
    Engine::Routine AttackRoutine();
    bool IsMelee() const;
    Engine::Ref<CharacterHealth> NearestTarget() const;

    Engine::Ref<CharacterHealth> _attacker;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<CharacterToolController> _toolController;
    Engine::RoutineHandle _attackRoutine;
    std::vector<Engine::Ref<CharacterHealth>> _targets;
    float _heroDamage = 1;
    std::optional<float> _damageOverride;
};

RUNTIME_TYPE_NAME(PlayerCharacterAttack, "Game.PlayerCharacterAttack");

// A flat ring around its parent that shows a radius on the ground.
class TriggerBound : public Engine::Behaviour {
public:
    void SetRadius(float radius);
    void SetActive(bool active);
};

RUNTIME_TYPE_NAME(TriggerBound, "Game.TriggerBound");

class PlayerAttackTrigger : public CharacterHealthTrigger {
public:
    const Engine::Ref<CharacterWeapon>& Weapon() const { return _weapon; }

    // The zone is on exactly while a weapon is selected.
    void OnWeaponSelected(const Engine::Ref<CharacterWeapon>& weapon);

    void SetActive(bool active);

    void OnToolSelected(const CharacterTool* tool);

    // The ring shows while the selected tool asks for it and an enemy is active.
    void TryShowTriggerBound();
    void ShowTriggerBound(bool show);

    void SetRadius(float radius) override;

    void SetTriggerBound(Engine::Ref<TriggerBound> bound) { _triggerBound = std::move(bound); }

    template <class Self = PlayerAttackTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<CharacterHealthTrigger, Self>(),
            std::tuple{Runtime::Property("_target", &Self::Target, &Self::SetTarget),
                       Runtime::Field("_triggerBound", &Self::_triggerBound)});
    }

protected:
    // A character whose weapon mask is set is attacked only with a weapon the mask names.
    bool IsValid(CharacterHealth& target) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TriggerBound> _triggerBound;
    Engine::Ref<CharacterWeapon> _weapon;
    bool _useTriggerBound = false;
    Runtime::ScopedSubscription _enemyCountChanged;
};

RUNTIME_TYPE_NAME(PlayerAttackTrigger, "Game.PlayerAttackTrigger");

// The conversions of these components' fields compile once, in player_character_attack.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterAttack);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAttackTrigger);

}  // namespace Game
