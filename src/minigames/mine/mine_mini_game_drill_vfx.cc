/*
 * Create asks the shared effect factory for the drill and starts it through Run, which puts the
 * model in its starting pose and hands over to DrillRoutine. The routine moves the effect in its
 * parent's local space, one unit a cell, and destroys it at the end.
 */
#include "minigames/mine/mine_mini_game_drill_vfx.h"

#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"

namespace Game {

Engine::Ref<MineMiniGameDrillVfx>
MineMiniGameDrillVfx::Create(int x, MineMiniGame::CellSelection finalCell,
                             Engine::Transform* field) {
    const Engine::Ref<MineMiniGameDrillVfx> drill =
        MineMiniGameVfx::Create(MineMiniGameVfxType::UseDrill, x, 0, field)
            .As<MineMiniGameDrillVfx>();
    if (drill) {
        drill->Run(x, finalCell);
    }
    return drill;
}

void MineMiniGameDrillVfx::Run(int x, MineMiniGame::CellSelection finalCell) {
    // The animator is off for the run, so the routine alone turns the model.
    if (_animator) {
        _animator->SetEnabled(false);
    }
    if (_root) {
        _root->Transform().SetLocalPosition({0, 0.35f, 0});
        _root->Transform().SetLocalEulerAngles({});
        _root->Transform().SetLocalScale({1, 1, 1});
    }
    StartRoutine(DrillRoutine(x, finalCell));
}

Engine::Routine MineMiniGameDrillVfx::DrillRoutine(int x, MineMiniGame::CellSelection finalCell) {
    const int row = TargetRow(finalCell);
    const Engine::Vector3 start = Engine::Vector3{static_cast<float>(x), 0, 0} + HeightOffset();
    // Rows go down along negative z: a last cell {2, 4, true} gives row 5, reached after 5 * 0.075
    // = 0.375 s, and {2, 4, false} gives row 4 after 0.3 s.
    const Engine::Vector3 target =
        Engine::Vector3{static_cast<float>(finalCell.x), 0, static_cast<float>(-row)}
        + HeightOffset();
    const float duration = static_cast<float>(row) * TimePerCell;
    // Row 0 gives no duration; starting at 1 skips the loop and its division by zero.
    float t = duration > 0 ? 0.0f : 1.0f;
    Transform().SetLocalPosition(start);
    while (t < 1) {
        co_yield nullptr;
        // Unscaled time, so a paused game clock does not hold the descent; the spin below follows
        // scaled time.
        t += Engine::Time::UnscaledDeltaTime() / duration;
        Transform().SetLocalPosition(
            Engine::Vector3::Lerp(start, target, Engine::Mathf::Clamp01(t)));
        if (_root) {
            _root->Transform().Rotate(Engine::Vector3{0, 0, 1},
                                      _rotationSpeed * Engine::Time::DeltaTime());
        }
    }
    Transform().SetLocalPosition(target);
    if (finalCell.result) {
        Destroy();
        co_return;
    }
    if (_animator) {
        _animator->SetEnabled(true);
    }
    // Hung on the drill's parent, so the hit is not destroyed with the drill.
    MineMiniGameVfx::Create(MineMiniGameVfxType::NoDestroyHit, finalCell.x, row,
                            Transform().Parent());
    co_yield Engine::WaitForSecondsRealtime{HitFailSeconds};
    Destroy();
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameDrillVfx)
ENGINE_COMPONENT_TYPE(MineMiniGameDrillVfx)

}  // namespace Game
