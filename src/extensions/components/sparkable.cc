/*
 * Slides an object along its local x: Awake puts it at `_from`, and Sparkle tweens it from its
 * current x to `_to`, then runs the callback.
 */
#include "extensions/components/sparkable.h"

#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {

void Sparkable::Awake() {
    SetLocalX(_from);
}

void Sparkable::Sparkle(std::function<void()> callback) {
    Engine::Transform* transform = &Transform();
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>::From(this),
        [transform] { return transform->LocalPosition().x; }, [this](float x) { SetLocalX(x); },
        _to, _duration)
        .SetEase(_ease)
        .SetTarget(transform)
        .OnComplete([callback = std::move(callback)] {
            // Calling an empty std::function would throw.
            if (callback) {
                callback();
            }
        });
}

void Sparkable::SetLocalX(float x) {
    // The position is read again at each step, so changes to y and z made meanwhile survive.
    Engine::Vector3 position = Transform().LocalPosition();
    position.x = x;
    Transform().SetLocalPosition(position);
}

}  // namespace Loomwork
