/*
 * Copies the chosen parts of the target's transform in LateUpdate, so that a target moved in the
 * same frame's Update is followed without a frame's delay.
 */
#include "hud/effects/transform_copy.h"

#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"

namespace Game {

void TransformCopy::LateUpdate() {
    if (!_target) {
        return;
    }
    Engine::Transform& own = Transform();
    const Engine::Transform& target = _target->Transform();
    if (_copyPosition) {
        own.SetPosition(target.Position());
    }
    if (_copyRotation) {
        own.SetRotation(target.Rotation());
    }
    // Scale is copied as a local value, so parents of different scale still give different world
    // sizes.
    if (_copyScale) {
        own.SetLocalScale(target.LocalScale());
    }
}

RUNTIME_RECORD_CONVERSIONS(TransformCopy)
ENGINE_COMPONENT_TYPE(TransformCopy)

}  // namespace Game
