/*
 * Advances a hop by the share of its duration that each frame takes and writes the curve's height
 * to the local y.
 */
#include "hud/vertical_bounce_animator.h"

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

void VerticalBounceAnimator::Update() {
    if (_time <= 0) {
        return;
    }
    if (_progress < 1) {
        // A long frame may overshoot: 0.9 + 0.25 evaluates the curve at 1.15, and the next frame
        // restarts from 0.
        _progress += Engine::Time::DeltaTime() / _time;
        Engine::Vector3 position = Transform().LocalPosition();
        position.y = _curve.Evaluate(_progress) * _height;
        Transform().SetLocalPosition(position);
    } else {
        _progress = 0;
    }
}

RUNTIME_RECORD_CONVERSIONS(VerticalBounceAnimator)
ENGINE_COMPONENT_TYPE(VerticalBounceAnimator)

}  // namespace Game
