/*
 * Runs the hero's automatic fight and the zone that feeds it. A character entering the zone
 * reaches OnTargetAdded, which starts one coroutine; that coroutine loops over choosing a target,
 * winding up, striking and waiting until the zone is empty. The public numbers, such as the
 * periods, the angle and the projectile descriptor, are read afresh as the loop goes, so a change
 * in mid-fight takes effect without a restart. The trigger classes decide who counts as a target
 * for the selected weapon and keep the ring's size and visibility in step with the zone, the tool
 * and the enemy count.
 */
#include "player/player_character_attack.h"

#include <algorithm>

#include "extensions/components/vfx.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
#include "player/character_weapon.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "player/projectiles.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "world/gameplay_data.h"
#include "world/helpers.h"

namespace Game {

namespace {

// The name is hashed on the first call and the id kept, so later frames pay nothing; the next two
// functions work the same way.
int AttackSpeedId() {
    static const int id = Engine::Animator::StringToHash("AttackSpeed");
    return id;
}

int AttackIndexId() {
    static const int id = Engine::Animator::StringToHash("AttackIndex");
    return id;
}

int NoTargetsId() {
    static const int id = Engine::Animator::StringToHash("NoTargets");
    return id;
}

// Drops the height, so a target standing higher or lower neither tilts the hero nor widens the
// angle measured in the sweep.
Engine::Vector3 FlatAttack(Engine::Vector3 vector) {
    vector.y = 0;
    return vector;
}

}  // namespace

void PlayerCharacterAttack::SetParts(Engine::Ref<CharacterHealth> attacker,
                                     Engine::Ref<CharacterAnimator> animator,
                                     Engine::Ref<CharacterToolController> toolController) {
    _attacker = std::move(attacker);
    _animator = std::move(animator);
    _toolController = std::move(toolController);
}

int PlayerCharacterAttack::MaxToolActionCount() const {
    const std::shared_ptr<BoostsArea> save = CurrentSaveArea<BoostsArea>();
    return save != nullptr ? save->CurrentWeaponItemRarityActionCount() : 2;
}

// The value is remembered even while an override hides it. With an override of 25, setting 9 here
// leaves Damage at 25, and clearing the override then gives 9.
void PlayerCharacterAttack::SetHeroDamage(float damage) {
    _heroDamage = damage;
    if (!_damageOverride) {
        Damage = damage;
    }
}

void PlayerCharacterAttack::SetDamageOverride(std::optional<float> damage) {
    _damageOverride = damage;
    Damage = damage ? *damage : _heroDamage;
}

void PlayerCharacterAttack::OnTargetAdded(CharacterHealth& target) {
    (void)target;
    StartAttack();
}

void PlayerCharacterAttack::OnEnable() {
    CharacterHealthTriggerTarget::OnEnable();
    // A disabled object's routine has stopped.
    _attackRoutine = {};
}

void PlayerCharacterAttack::SetNoTargets(bool value) {
    if (_animator) {
        _animator->SetBool(NoTargetsId(), value);
    }
}

// Can be called for every new target: a running routine is kept, so AttackStarted is raised once
// per fight and not once per swing. The animator flag is cleared in either case.
void PlayerCharacterAttack::StartAttack() {
    SetNoTargets(false);
    if (!_attackRoutine.IsRunning()) {
        _attackRoutine = StartRoutine(AttackRoutine());
        AttackStarted.Raise();
    }
}

void PlayerCharacterAttack::TryStartAttack() {
    if (!Targets().empty()) {
        StartAttack();
    }
}

// Called from outside and also by AttackRoutine itself once the zone is empty. The Empty action is
// sent only if a routine was running, so a second call does not disturb the animator's current
// action.
void PlayerCharacterAttack::StopAttack() {
    SetNoTargets(true);
    if (_attackRoutine.IsRunning()) {
        if (_animator) {
            _animator->DoCharacterAction(CharacterAction::Empty);
        }
        StopRoutine(_attackRoutine);
    }
    _attackRoutine = {};
}

bool PlayerCharacterAttack::IsMelee() const {
    return ProjectileDescriptor && ProjectileDescriptor->Type() == BulletType::MeleeAttack;
}

// Each call draws a new random number, so call it once per strike and hand the result on. Without
// gameplay data the bonus factor is 1: Damage 10 with a CriticalValue of 3 gives 10, or 30 on a
// critical.
float PlayerCharacterAttack::GetDamage(bool& critical) const {
    const GameplayData* values = GameplayData::Instance().Get();
    float damage =
        Damage * (values != nullptr ? values->GetAttackPowerBonus(CurrentWeaponType) : 1);
    critical = CriticalChance >= Engine::Random::Value();
    if (critical) {
        damage *= CriticalValue;
    }
    return damage;
}

void PlayerCharacterAttack::PrepareToAttackEnemy(CharacterHealth& enemy) {
    enemy.PrepareTakeDamage(_attacker,
                            IsMelee() ? DamageSourceType::Melee : DamageSourceType::Ranged);
}

// The choice is made from TargetsToAttack() and not from Targets(), so callers check the result
// even when the zone is occupied.
Engine::Ref<CharacterHealth> PlayerCharacterAttack::NearestTarget() const {
    return Helpers::GetNearest(Transform(), TargetsToAttack());
}

Engine::Routine PlayerCharacterAttack::AttackRoutine() {
    // Local to the routine, so every newly started fight begins with variant 0.
    int swingIndex = 0;
    while (true) {
        if (Targets().empty()) {
            StopAttack();
            CurrentTarget = {};
            co_return;
        }
        // While attacking is blocked the routine stays alive and looks again each frame, so it
        // resumes by itself without another AttackStarted.
        if (!CanAttack || DisableAttack || !ProjectileDescriptor) {
            CurrentTarget = {};
            co_yield nullptr;
            continue;
        }
        CurrentTarget = NearestTarget();
        if (CurrentTarget) {
            PrepareToAttackEnemy(*CurrentTarget);
            if (_toolController) {
                _toolController->SelectTool(ToolAction);
            }
            if (Vfx) {
                Vfx->Play();
            }
            // The speed factor is the tool's action time over the wind-up: 0.6 s over 0.3 s plays
            // at 2.
            if (_animator) {
                // A wind-up of 0 or less gives no speed factor.
                _animator->SetFloat(AttackSpeedId(), StartAttackTime > 0
                                                         ? ToolStartActionTime / StartAttackTime
                                                         : 0.0f);
                _animator->DoCharacterAction(ToolAction);
            }
            AttackActionStarted.Raise();
            // The smaller of the two limits counts: with 3 variants the index runs 0, 1, 2, 0.
            // With one variant or none the animator's index is left alone. It is written after
            // AttackActionStarted, so listeners still read the previous swing's index.
            const int variants = std::min(MaxToolActionCount(), ToolActionCount);
            if (variants > 1) {
                if (_animator) {
                    _animator->SetInteger(AttackIndexId(), swingIndex);
                }
                swingIndex = swingIndex + 1 < variants ? swingIndex + 1 : 0;
            }
            // Wind-up: turn towards the target; a wind-up of 0 or less is over at once.
            float t = 0;
            // At 0.02 s per frame and a wind-up of 0.3 s, t grows by about 0.067 and the loop
            // takes 15 frames. It ends early when the target is gone.
            while (CurrentTarget && t < 1) {
                t = StartAttackTime > 0 ? t + Engine::Time::DeltaTime() / StartAttackTime : 1.0f;
                Engine::Transform& hero = Transform();
                const Engine::Vector3 direction =
                    FlatAttack(CurrentTarget->Transform().Position() - hero.Position())
                        .Normalized();
                const Engine::Vector3 facing = hero.Forward();
                const Engine::Vector3 turned =
                    facing + (direction - facing) * std::clamp(t, 0.0f, 1.0f);
                // A blend of two opposite directions can cancel out to zero, which is no direction
                // to face; the hero then keeps its facing for that frame.
                if (turned != Engine::Vector3::Zero()) {
                    hero.SetForward(turned);
                }
                co_yield nullptr;
            }
            // The characters may have moved or gone during the wind-up, so the nearest is chosen
            // again, and a block set meanwhile cancels the strike.
            CurrentTarget = NearestTarget();
            if (CurrentTarget && CanAttack && !DisableAttack) {
                AttackEnemy(*CurrentTarget);
            }
        }
        // The period includes the wind-up: 1 s with a wind-up of 0.5 s waits 0.5 s. A wind-up
        // longer than the period waits 0 s. This also runs when no target was found, so every pass
        // of the loop yields.
        co_yield Engine::WaitForSeconds{std::max(0.0f, AttackPeriod - StartAttackTime)};
    }
}

void PlayerCharacterAttack::AttackEnemy(CharacterHealth& enemy) {
    bool critical = false;
    const float damage = GetDamage(critical);
    const Engine::Transform& hero = Transform();
    if (!IsMelee()) {
        // The aim is the height of the centre of the enemy's collider; one unit up without one.
        Engine::Vector3 aim = enemy.Transform().Position();
        const Engine::Ref<Engine::Collider> collider =
            enemy.SceneObject()->GetComponent<Engine::Collider>();
        aim.y = collider ? collider->Bounds().center.y : aim.y + 1;
        const Engine::Vector3 origin =
            BulletAnchor ? BulletAnchor->Transform().Position() : hero.Position();
        BaseProjectile::Create(*ProjectileDescriptor, _attacker,
                               Engine::Ref<CharacterHealth>::From(&enemy), origin,
                               (aim - origin).Normalized(), damage, critical);
        return;
    }
    // The sweep walks its own list, so targets leaving the zone as they take damage do not change
    // the vector being iterated. The one damage roll above applies to everyone hit.
    _targets = TargetsToAttack();
    for (const auto& target : _targets) {
        if (!target) {
            continue;
        }
        const Engine::Vector3 toTarget =
            FlatAttack(target->Transform().Position() - hero.Position());
        // AttackAngle is measured from the forward direction to either side, edge included: 45
        // covers a cone of 90 degrees.
        if (Engine::Vector3::Angle(toTarget, hero.Forward()) <= AttackAngle) {
            target->TakeDamage(_attacker, DamageSourceType::Melee, damage, critical);
        }
    }
    _targets.clear();
    if (ToolAction == CharacterAction::UseSword || ToolAction == CharacterAction::UseAx
        || ToolAction == CharacterAction::UseHammer) {
        PlayerServices::Current().PlayHitAttack();
    }
}

void TriggerBound::SetRadius(float radius) {
    SceneObject()->Transform().SetLocalScale(Engine::Vector3::One() * (2 * radius));
}

void TriggerBound::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

// With no weapon selected or an empty mask, the base check alone decides. Otherwise the weapon's
// id is searched for as text within the mask.
bool PlayerAttackTrigger::IsValid(CharacterHealth& target) {
    if (!CharacterHealthTrigger::IsValid(target)) {
        return false;
    }
    return !_weapon || target.WeaponMask().empty()
           || target.WeaponMask().find(_weapon->Id()) != std::string::npos;
}

// The weapon is stored before the zone is switched, so IsValid already judges by the new one when
// the zone comes on.
void PlayerAttackTrigger::OnWeaponSelected(const Engine::Ref<CharacterWeapon>& weapon) {
    _weapon = weapon;
    SetActive(static_cast<bool>(weapon));
}

void PlayerAttackTrigger::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

// A null tool keeps the previous tool's ring setting, but the visibility is still worked out
// again.
void PlayerAttackTrigger::OnToolSelected(const CharacterTool* tool) {
    if (tool != nullptr) {
        _useTriggerBound = tool->UseTriggerBound();
    }
    TryShowTriggerBound();
}

void PlayerAttackTrigger::TryShowTriggerBound() {
    ShowTriggerBound(_useTriggerBound && PlayerServices::Current().AnyActiveEnemy());
}

void PlayerAttackTrigger::ShowTriggerBound(bool show) {
    if (_triggerBound) {
        _triggerBound->SetActive(show);
    }
}

void PlayerAttackTrigger::SetRadius(float radius) {
    CharacterHealthTrigger::SetRadius(radius);
    if (_triggerBound) {
        _triggerBound->SetRadius(radius);
    }
}

void PlayerAttackTrigger::OnEnable() {
    CharacterHealthTrigger::OnEnable();
    // The callback captures this, so the subscription is held only while the component is enabled;
    // OnDisable drops it.
    _enemyCountChanged =
        PlayerServices::EnemyCountChanged().Subscribe([this] { TryShowTriggerBound(); });
}

void PlayerAttackTrigger::OnDisable() {
    CharacterHealthTrigger::OnDisable();
    _enemyCountChanged.Reset();
}

RUNTIME_RECORD_CONVERSIONS(PlayerCharacterAttack)
RUNTIME_RECORD_CONVERSIONS(PlayerAttackTrigger)

void RegisterPlayerCharacterAttackComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerCharacterAttack>();
    ComponentTypes::Register<PlayerAttackTrigger>();
    ComponentTypes::Register<TriggerBound>();
}

}  // namespace Game
