/*
 * Keeps an object drifting by two endless tween chains, one per axis, that share _point: MoveX
 * draws it, MoveY only reads its y.
 */
#include "ui/screens/ui_floater.h"

#include <cmath>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {

using Tarn::Extensions::EngineClassesExtensions;

void UiFloater::OnEnable() {
    MoveX();
    _delayed = EngineClassesExtensions::Delayed(
        *this,
        [this] {
            // The start has run, so OnDisable must find no routine left to kill.
            _delayed = {};
            MoveY();
        },
        _time * 0.2f);
}

void UiFloater::OnDisable() {
    Engine::Tweens::KillTarget(&Transform());
    EngineClassesExtensions::TryKillRoutine(this, _delayed);
}

void UiFloater::MoveX() {
    const float angle = Engine::Random::Range(0.0f, Pi2);
    // With radius 7 an angle of 0.9273 gives (4.2, 5.6). MoveY reads 5.6 only when its next move
    // begins, 0.4 s later at 2 s a move.
    _point = Engine::Vector2{std::cos(angle), std::sin(angle)} * _radius;
    Engine::TransformTweens::LocalMoveX(Transform(), _point.x, _time)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this] { MoveX(); });
}

void UiFloater::MoveY() {
    Engine::TransformTweens::LocalMoveY(Transform(), _point.y, _time)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this] { MoveY(); });
}

}  // namespace Loomwork
