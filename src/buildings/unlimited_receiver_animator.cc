/*
 * Plays a stall's animation through animator triggers and scale tweens. Enabling records the
 * pivot's scale, and each bounce is computed from that record, so the component must be enabled
 * before AnimateProduce. Delayed steps run on unscaled time under this component's id, which is
 * what OnDisable kills.
 */
#include "buildings/unlimited_receiver_animator.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UnlimitedReceiverAnimator::OnEnable() {
    // Read here rather than in AnimateProduce, where a bounce still running could have the pivot
    // at a passing size. Without a pivot the resting scale counts as 1.
    _initialScale = _scalePivot ? _scalePivot->Transform().LocalScale() : Engine::Vector3{1, 1, 1};
}

void UnlimitedReceiverAnimator::OnDisable() {
    Engine::Tweens::Kill(this);
}

void UnlimitedReceiverAnimator::SetTrigger(const char* name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

void UnlimitedReceiverAnimator::StartWorking() {
    SetTrigger(StartWork);
}

void UnlimitedReceiverAnimator::StopWorking() {
    SetTrigger(StopWork);
}

void UnlimitedReceiverAnimator::StopToProcess() {
    SetTrigger(Process);
    Engine::Tweens::Sequence()
        .AppendInterval(kStopAfterProcessSeconds)
        .AppendCallback([self = Engine::Ref<UnlimitedReceiverAnimator>::From(this)] {
            // The callback runs two seconds later, so it holds a reference it can test instead of
            // a bare `this`.
            if (self) {
                self->StopWorking();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void UnlimitedReceiverAnimator::AnimateProduce(float scaleDownDuration, float scaleUpDuration,
                                               std::function<void()> onCompleteBounce) {
    Engine::Transform& target = _scalePivot ? _scalePivot->Transform() : Transform();
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // Held until all steps, the time mode and the id are set, then played as a whole.
    sequence.Pause();
    // With a resting scale of 2 the model goes to 1.7, then 2.2, then back to 2. The callback sits
    // before the last step, so the caller hears of the bounce while the model is still settling.
    sequence
        .Append(Engine::TransformTweens::Scale(target, _initialScale * 0.85f, scaleDownDuration))
        .Append(Engine::TransformTweens::Scale(target, _initialScale * 1.1f, scaleUpDuration))
        .AppendCallback([onCompleteBounce = std::move(onCompleteBounce)] {
            if (onCompleteBounce) {
                onCompleteBounce();
            }
        })
        .Append(Engine::TransformTweens::Scale(target, _initialScale, kSettleSeconds))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    sequence.Play();
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedReceiverAnimator)

void RegisterUnlimitedReceiverAnimatorComponentTypes() {
    Engine::ComponentTypes::Register<UnlimitedReceiverAnimator>();
}

}  // namespace Game
