#pragma once

// An enemy made at run time by kind (by a level's spawn sets, a test scene's spawner): a copy of
// its kind's template in the factory found in the loaded scenes, put at the asked pose; the
// template carries the enemy's own parts (its health, dummy, walk and strike).

#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class SpawnedEnemy final : public TypedFactoryProduct<AIEnemyType> {
public:
    // Under the factory at the pose (its agent warped there); unset without a factory or without
    // a template of the kind.
    [[nodiscard]] static Engine::Ref<SpawnedEnemy>
    Create(AIEnemyType type, const Engine::Vector3& position, const Engine::Quaternion& rotation);

    const Engine::Ref<CharacterHealth>& Health() const { return _health; }

    void SetHealth(Engine::Ref<CharacterHealth> health) { _health = std::move(health); }

    template <class Self = SpawnedEnemy>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Runtime::Field("_health", &Self::_health)});
    }

private:
    Engine::Ref<CharacterHealth> _health;
};

RUNTIME_TYPE_NAME(SpawnedEnemy, "Game.SpawnedEnemy");

class SpawnedEnemyFactory final
    : public TypedFactory<SpawnedEnemyFactory, SpawnedEnemy, AIEnemyType> {};

RUNTIME_TYPE_NAME(SpawnedEnemyFactory, "Game.SpawnedEnemyFactory");

// The conversions of its fields compile once, in spawned_enemy.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpawnedEnemy);

}  // namespace Game
