#pragma once

// A standing enemy laid out in a level (the arena's training dummies): it neither walks nor
// strikes, and stands at `_maxHealth` each time it is switched on. Its health's id makes it
// something the hero's attack reaches ("Enemy"); a broken dummy goes down with its object. While
// switched on it counts among the level's active enemies. Where the settings do not charge the
// hero's ability over time, each of the hero's blows or shots that lands on it charges the
// ability by the settings' step, up to a full charge.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"

namespace Game {

class EnemyDummy final : public Engine::Behaviour {
public:
    const Engine::Ref<CharacterHealth>& Health() const { return _health; }

    void SetParts(Engine::Ref<CharacterHealth> health, float maxHealth) {
        _health = std::move(health);
        _maxHealth = maxHealth;
    }

    template <class Self = EnemyDummy>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_health", &T::_health), Field("_maxHealth", &T::_maxHealth)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<CharacterHealth> _health;
    float _maxHealth = 10;
    Runtime::ScopedSubscription _attacked;
};

RUNTIME_TYPE_NAME(EnemyDummy, "Game.EnemyDummy");

// The conversions of EnemyDummy's fields compile once, in enemy_dummy.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemyDummy);

}  // namespace Game
