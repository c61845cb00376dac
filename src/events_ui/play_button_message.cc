/*
 * Animates the hint bubble by tweening the alpha and scale of one canvas group. Showing it starts
 * two separate sequences, one in and one out, under a single id made from the bubble, so one Kill
 * stops both. Each method leaves everything alone while the bubble reference is empty.
 */
#include "events_ui/play_button_message.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"

namespace Game {
namespace {

// Both delays count from the call, since the sequences start together: in from 0.15 to 0.3 s, out
// from 3 to 3.15 s.
constexpr float kShowDelay = 0.15f;
constexpr float kHideDelay = 3;
constexpr float kStepSeconds = 0.15f;

}  // namespace

void PlayButtonMessage::OnDisable() {
    if (_hintMessageBubble) {
        // The bubble may stop halfway here; the Clear in OnEnable resets it.
        Engine::Tweens::Kill(Engine::TweenId(_hintMessageBubble.Get()));
    }
}

void PlayButtonMessage::ShowPlayButtonHint() {
    if (!_hintMessageBubble) {
        return;
    }
    Engine::UI::CanvasGroup& bubble = *_hintMessageBubble;
    const Engine::TweenId id(&bubble);
    // Without this, the hide sequence of an earlier call would run on and shrink the new bubble
    // too soon.
    Engine::Tweens::Kill(id);
    Engine::Transform& transform = bubble.SceneObject()->Transform();
    const Engine::Ref<Engine::Object> owner(bubble.SceneObject());
    const auto fade = [owner, &bubble](float alpha) {
        return Engine::Tweens::To(
            owner, [&bubble] { return bubble.Alpha(); },
            [&bubble](float value) { bubble.SetAlpha(value); }, alpha, kStepSeconds);
    };
    Engine::Tweens::Sequence()
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .AppendInterval(kShowDelay)
        .Append(Engine::TransformTweens::Scale(transform, 1.0f, kStepSeconds)
                    .SetEase(Engine::Ease::OutBack))
        .Join(fade(1).SetEase(Engine::Ease::OutBack));
    Engine::Tweens::Sequence()
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .AppendInterval(kHideDelay)
        .Append(Engine::TransformTweens::Scale(transform, 0.0f, kStepSeconds)
                    .SetEase(Engine::Ease::InBack))
        .Join(fade(0).SetEase(Engine::Ease::InBack));
}

void PlayButtonMessage::Hide() {
    if (_hintMessageBubble) {
        // The kill comes before Clear, or a running tween would overwrite the zeros.
        Engine::Tweens::Kill(Engine::TweenId(_hintMessageBubble.Get()));
    }
    Clear();
}

void PlayButtonMessage::Clear() {
    if (_hintMessageBubble) {
        // The next pop-in grows from these zeros, as its tweens name only their end values.
        _hintMessageBubble->SetAlpha(0);
        _hintMessageBubble->SceneObject()->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayButtonMessage)
ENGINE_COMPONENT_TYPE(PlayButtonMessage)

}  // namespace Game
