/*
 * Fires a confetti burst by starting tweens on the two side emitters and then playing the root
 * system. Show reads the root's duration, hands it to both sides as the tween length, and tags the
 * tweens with the component as id. OnDestroy uses that id to stop them.
 */
#include "hud/confetti.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The emitter's shape turns about z to `angle` in `duration`, and its start speed goes to
// `speed` in the same time.
void TweenEmitter(Engine::ParticleSystem& system, const void* id, float angle, float speed,
                  float duration) {
    // The lambdas run long after this call returns, so they hold a plain pointer that is valid
    // only while the particle system exists.
    Engine::ParticleSystem* emitter = &system;
    const Engine::Ref<Engine::Object> owner(system.SceneObject());
    Engine::Tweens::To(
        owner, [emitter] { return emitter->ShapeRotation().z; },
        [emitter](float z) {
            // The whole rotation is read back on each update so that x and y keep their values.
            Engine::Vector3 rotation = emitter->ShapeRotation();
            rotation.z = z;
            emitter->SetShapeRotation(rotation);
        },
        angle, duration)
        .SetEase(Engine::Ease::OutSine)
        .SetId(id);
    Engine::Tweens::To(
        owner, [emitter] { return emitter->StartSpeed(); },
        [emitter](float value) { emitter->SetStartSpeed(value); }, speed, duration)
        .SetId(id);
}

}  // namespace

void Confetti::Show() {
    // Without a root there is no duration to tween over, so the sides stay idle too.
    if (!_rootParticle) {
        return;
    }
    const float duration = _rootParticle->Duration();
    const auto speed = static_cast<float>(_endVelocity);
    if (_leftParticle) {
        TweenEmitter(*_leftParticle, this, _leftEndAngle, speed, duration);
    }
    if (_rightParticle) {
        TweenEmitter(*_rightParticle, this, _rightEndAngle, speed, duration);
    }
    _rootParticle->Play();
    if (_leftParticle) {
        _leftParticle->Emit(1);
    }
    if (_rightParticle) {
        _rightParticle->Emit(1);
    }
}

void Confetti::OnDestroy() {
    // Ends up to four tweens per show, an angle and a speed for each side.
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(Confetti)
ENGINE_COMPONENT_TYPE(Confetti)

}  // namespace Game
