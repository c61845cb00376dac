#pragma once

// An enemy that walks to the hero and strikes it: while the hero stands in the enemy's zone (a
// trigger collider on the component's object that hears the hero's collider on the Player
// layer), the enemy's agent walks at its type's speed towards the hero until its first attack
// reaches, then stops and strikes every attack period, each blow landing the attack's start time
// after the swing began, for the attack's damage, and only while the hero is still within reach.
// The hero lying dead is not struck; a hero that leaves the zone is let go where the enemy stands.
// An attack whose projectile has a speed is a ranged one (an archer's): in place of the blow the
// enemy shoots that projectile, from the level's projectile factory, at the hero from a little in
// front of itself at chest height; the projectile's hit deals the attack's damage.
// The type's values come from the enemy settings; a type without an entry, or without an attack,
// stands still. A dead enemy, or one switched off, walks and strikes no more.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/ai_enemy_type.h"
#include "settings/combat_descriptors.h"

namespace Game {

class WalkingEnemy final : public Engine::Behaviour, public Engine::TriggerListener {
public:
    // Raised as each blow lands on the hero.
    Runtime::Event<> Struck;
    // Raised as each shot of a ranged attack leaves the enemy.
    Runtime::Event<> Shot;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    const Engine::Ref<CharacterHealth>& Health() const { return _health; }

    AIEnemyType Type() const { return _type; }

    void SetParts(Engine::Ref<CharacterHealth> health, Engine::Ref<Engine::NavMeshAgent> agent,
                  AIEnemyType type) {
        _health = std::move(health);
        _agent = std::move(agent);
        _type = type;
    }

    template <class Self = WalkingEnemy>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_health", &T::_health), Field("_agent", &T::_agent),
                          Field("_type", &T::_type)};
    }

protected:
    void OnDisable() override;

private:
    Engine::Routine ChaseRoutine();
    bool Alive() const;
    // The ground distance from the enemy's agent to the hero.
    float DistanceToTarget() const;
    void Stop();
    // Lands a blow of `damage` on the hero, or shoots `projectile` at it when it flies.
    void Attack(const ProjectileDescriptor& projectile, float damage);

    Engine::Ref<CharacterHealth> _health;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    AIEnemyType _type = AIEnemyType::None;
    // The hero in the zone; none while it is outside.
    Engine::Ref<CharacterHealth> _target;
    Engine::RoutineHandle _chasing;
};

RUNTIME_TYPE_NAME(WalkingEnemy, "Game.WalkingEnemy");

// The conversions of WalkingEnemy's fields compile once, in walking_enemy.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WalkingEnemy);

}  // namespace Game
