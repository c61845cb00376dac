#include "ai/enemies/walking_enemy.h"

#include <algorithm>

#include "ai/enemies/hero_zone.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"
#include "player/projectiles.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// How often a walking enemy aims again at the moving hero.
constexpr float kRepathSeconds = 0.2f;
// The shortest time between blows, whatever the settings say.
constexpr float kShortestPeriod = 0.1f;
// How far in front of a ranged enemy its shots leave.
constexpr float kMuzzleDistance = 0.8f;

}  // namespace

void WalkingEnemy::OnTriggerEnter(Engine::Collider& other) {
    Engine::Ref<CharacterHealth> hero = HeroHealthBehind(other);
    if (!hero) {
        return;
    }
    _target = std::move(hero);
    if (!_chasing.IsRunning()) {
        _chasing = StartRoutine(ChaseRoutine());
    }
}

void WalkingEnemy::OnTriggerExit(Engine::Collider& other) {
    if (_target && HeroHealthBehind(other) == _target) {
        _target = {};
    }
}

void WalkingEnemy::OnDisable() {
    // The chase's routine ends with the behaviour.
    _target = {};
    Stop();
}

bool WalkingEnemy::Alive() const {
    return _health && _health->Value() > 0;
}

float WalkingEnemy::DistanceToTarget() const {
    Engine::Vector3 offset = _target->Transform().Position() - _agent->Transform().Position();
    offset.y = 0;
    return offset.Magnitude();
}

void WalkingEnemy::Stop() {
    if (_agent && _agent->IsActiveAndEnabled()) {
        _agent->ResetPath();
    }
}

Engine::Routine WalkingEnemy::ChaseRoutine() {
    const EnemyDescriptor* enemy = GameSettings::Get().GetEnemyDescriptor(_type);
    if (!enemy || enemy->Attacks().empty() || !_agent) {
        co_yield nullptr;
        _target = {};
    } else {
        // Copied: the settings may be replaced while the enemy walks.
        const EnemyAttackDescriptor attack = enemy->Attacks().front();
        const float damage = attack.GetDamage(0, enemy->DifficultyMultiplier());
        const float windUp = std::max(attack.StartTime(), 0.0f);
        const float rest = std::max(attack.Period() - windUp, kShortestPeriod);
        _agent->SetSpeed(std::max(enemy->Speed(), 0.0f));
        while (_target && Alive()) {
            // A fallen hero is left alone; revived within reach, it is struck again.
            if (_target->Value() <= 0) {
                Stop();
                co_yield Engine::WaitForSeconds{kRepathSeconds};
                continue;
            }
            if (!(DistanceToTarget() <= attack.Radius())) {
                _agent->SetDestination(_target->Transform().Position());
                co_yield Engine::WaitForSeconds{kRepathSeconds};
                continue;
            }
            Stop();
            co_yield Engine::WaitForSeconds{windUp};
            if (_target && Alive() && _target->Value() > 0
                && DistanceToTarget() <= attack.Radius()) {
                Attack(attack.ProjectileDescriptor(), damage);
            }
            co_yield Engine::WaitForSeconds{rest};
        }
        Stop();
    }
}

void WalkingEnemy::Attack(const ProjectileDescriptor& projectile, float damage) {
    if (!(projectile.Speed() > 0)) {
        _target->TakeDamage(_health, DamageSourceType::Melee, damage, false);
        Struck.Raise();
        return;
    }
    // The shot leaves from outside the enemy's own body, which would otherwise stop it at once.
    const Engine::Vector3 own = Transform().Position();
    Engine::Vector3 towards = _target->Transform().Position() - own;
    towards.y = 0;
    const Engine::Vector3 ahead =
        towards.Magnitude() > 1e-4f ? towards.Normalized() : Transform().Forward();
    const Engine::Vector3 from = own + ahead * kMuzzleDistance + Engine::Vector3::Up();
    const Engine::Vector3 aim = _target->Transform().Position() + Engine::Vector3::Up();
    if (BaseProjectile::Create(projectile, _health, _target, from, (aim - from).Normalized(),
                               damage, false)) {
        Shot.Raise();
    }
}

RUNTIME_RECORD_CONVERSIONS(WalkingEnemy)

}  // namespace Game
