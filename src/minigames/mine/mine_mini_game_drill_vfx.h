#pragma once

// The drill's effect: it runs down its column from the top row to the last cell it reaches,
// 0.075 s a row, turning its model as it goes. A drill whose last cell breaks runs one row
// further and goes; one stopped by a cell it cannot break ends there with a no-destroy hit and
// the hit-fail feedback, and goes half a second later.
//
//     MineMiniGameDrillVfx::Create(x, {x, 4, false}, fieldRoot);

#include <tuple>

#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "save/mine_mini_game_records.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class MineMiniGameDrillVfx final : public MineMiniGameVfx {
public:
    static constexpr float TimePerCell = 0.075f;
    static constexpr float HitFailSeconds = 0.5f;

    // The `UseDrill` effect of the field's factory, started; none when the factory has no drill.
    static Engine::Ref<MineMiniGameDrillVfx> Create(int x, MineMiniGame::CellSelection finalCell,
                                                    Engine::Transform* field);

    // The row the drill ends on.
    static int TargetRow(const MineMiniGame::CellSelection& finalCell) {
        return finalCell.y + (finalCell.result ? 1 : 0);
    }

    void Run(int x, MineMiniGame::CellSelection finalCell);

    template <class Self = MineMiniGameDrillVfx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(MineMiniGameVfx::Fields<Self>(),
                              std::tuple{Field("_animator", &Self::_animator),
                                         Field("_root", &Self::_root),
                                         Field("_rotationSpeed", &Self::_rotationSpeed)});
    }

private:
    Engine::Routine DrillRoutine(int x, MineMiniGame::CellSelection finalCell);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _root;
    float _rotationSpeed = 720;
};

RUNTIME_TYPE_NAME(MineMiniGameDrillVfx, "Game.MineMiniGameDrillVfx");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameDrillVfx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameDrillVfx);

}  // namespace Game
