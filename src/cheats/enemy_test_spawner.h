#pragma once

// A test scene's enemy spawner: from its start it asks the world for the enemies of `_types`, in
// order, at its own position, each next one once the one before is dead (switched off or at no
// health). An empty list stands for every enemy kind number (0 to 101); the orc buildings and the
// sea monster (30 to 33) are passed over. A kind the world makes no enemy of goes on to the next
// one, as does one whose enemy has not come within `AnswerTimeout` seconds of real time (with a
// warning), so a list of kinds without templates never holds the routine.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class EnemyTestSpawner final : public Engine::Behaviour {
public:
    static constexpr float AnswerTimeout = 10;

    // The kinds asked for, the default fill included once the routine has started.
    [[nodiscard]] const std::vector<AIEnemyType>& Types() const { return _types; }

    void SetTypes(std::vector<AIEnemyType> types) { _types = std::move(types); }

    template <class Self = EnemyTestSpawner>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_types", &Self::_types)};
    }

protected:
    void Start() override;

private:
    Engine::Routine SpawnRoutine();
    // One kind asked for, its answer awaited and its enemy watched until it is gone.
    Engine::Routine SpawnOne(AIEnemyType type);

    std::vector<AIEnemyType> _types;
};

RUNTIME_TYPE_NAME(EnemyTestSpawner, "Game.EnemyTestSpawner")

}  // namespace Game
