#pragma once

// A zone element that bursts enemies out of the ground: each time its zone switches it on it
// creates its count of enemies of random types at its place, one every quarter second of game
// time, and then tells the save that the zone's element is used up.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"
#include "world/zone.h"

namespace Game {

class SurfaceEnemySet : public ZoneElement<SurfaceEnemySet> {
public:
    // Switching it on starts a burst; writing the value it has changes nothing.
    void SetActive(bool value) override;

    void SetEnemies(std::vector<AIEnemyType> types, std::int32_t count) {
        _enemyTypes = std::move(types);
        _enemyCount = count;
    }

    template <class Self = SurfaceEnemySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enemyTypes", &Self::_enemyTypes),
            Field("_enemyCount", &Self::_enemyCount),
        };
    }

private:
    Engine::Routine SpawnEnemies();

    std::vector<AIEnemyType> _enemyTypes;
    std::int32_t _enemyCount = 0;
};

RUNTIME_TYPE_NAME(SurfaceEnemySet, "Game.SurfaceEnemySet")

// The conversions of SurfaceEnemySet's fields compile once, in surface_enemy_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SurfaceEnemySet);

}  // namespace Game
