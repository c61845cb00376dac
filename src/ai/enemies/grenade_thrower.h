#pragma once

// An enemy's grenade attack: while the hero stands in the thrower's zone (a trigger collider on
// its object that hears the hero's collider on the Player layer), it throws a grenade at the
// hero's feet every `_period` seconds, the first one `_period` after the hero came in. The
// grenade's kind, speed and life are `_projectile`'s (a product of the level's projectile
// factory), its blast deals `_damage` to the hero, who is spared while it lies dead. A thrower
// whose health is dead, or switched off, throws no more.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/combat_descriptors.h"

namespace Game {

class GrenadeThrower final : public Engine::Behaviour, public Engine::TriggerListener {
public:
    // Raised as each grenade leaves the thrower's hand.
    Runtime::Event<> Thrown;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    const Engine::Ref<CharacterHealth>& Health() const { return _health; }

    void SetParts(Engine::Ref<CharacterHealth> health, const ProjectileDescriptor& projectile,
                  float damage, float period) {
        _health = std::move(health);
        _projectile = projectile;
        _damage = damage;
        _period = period;
    }

    template <class Self = GrenadeThrower>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_health", &T::_health), Field("_projectile", &T::_projectile),
                          Field("_damage", &T::_damage), Field("_period", &T::_period)};
    }

protected:
    void OnDisable() override;

private:
    Engine::Routine ThrowRoutine();

    Engine::Ref<CharacterHealth> _health;
    ProjectileDescriptor _projectile;
    float _damage = 5;
    float _period = 3;
    // The hero in the zone; none while it is outside.
    Engine::Ref<CharacterHealth> _target;
    Engine::RoutineHandle _throwing;
};

RUNTIME_TYPE_NAME(GrenadeThrower, "Game.GrenadeThrower");

// The conversions of GrenadeThrower's fields compile once, in grenade_thrower.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrenadeThrower);

}  // namespace Game
