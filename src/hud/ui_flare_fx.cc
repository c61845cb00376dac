/*
 * Runs each flare sweep from a routine that starts the tweens and then waits out their length
 * itself. Playing and enabling both end in ResumeFx, which holds the routine's handle, while
 * stopping, disabling and replaying go through ReleaseFx, which leaves nothing moving. The
 * _running flag outlives a disable, and OnEnable reads it to choose between resuming at once and
 * autoplay. ResumeFx does not stop an earlier routine, so a release has to come before it.
 */
#include "hud/ui_flare_fx.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UIFlareFx::OnEnable() {
    if (!_image) {
        _image = SceneObject()->GetComponent<Engine::UI::Image>();
    }
    SetFlareAlpha(0);
    if (_running) {
        ResumeFx(0);
    } else if (_autoplayEnabled) {
        PlayFx(_autoplayPredelay);
    }
}

void UIFlareFx::OnDisable() {
    // The running flag stays: the effect picks up again on the next enable.
    ReleaseFx();
}

void UIFlareFx::PlayFx(float preDelay) {
    ReleaseFx();
    // Zero is a valid request for no wait; only a negative value such as -1 takes the autoplay
    // pre-delay.
    ResumeFx(preDelay < 0 ? _autoplayPredelay : preDelay);
    // Set even if ResumeFx started nothing, so a play asked of an inactive object begins on its
    // next enable.
    _running = true;
}

void UIFlareFx::StopFx() {
    ReleaseFx();
    _running = false;
}

void UIFlareFx::ResumeFx(float preDelay) {
    if (_targetTransform && SceneObject()->ActiveInHierarchy()) {
        _effectRoutine = StartRoutine(EffectRoutine(preDelay));
    }
}

void UIFlareFx::ReleaseFx() {
    StopRoutine(_effectRoutine);
    _effectRoutine = {};
    Engine::Tweens::Kill(this);
    // The reset comes after the kill, or a live tween would move the flare off its start again.
    ResetFx();
}

void UIFlareFx::ResetFx() {
    if (!_targetTransform) {
        return;
    }
    if (_flareTransform) {
        const Engine::Vector2 at = _flareTransform->AnchoredPosition();
        // The flare starts just outside the target: with XMin -100, width 40 and pivot 0.5, x is
        // -100 - 0.5 * 40 = -120. Its y is kept.
        _flareTransform->SetAnchoredPosition(
            {_targetTransform->Rect().XMin()
                 - (1 - _flareTransform->Pivot().x) * _flareTransform->Rect().width,
             at.y});
    }
    Transform().SetLocalScale({1, 1, 1});
    SetFlareAlpha(0);
}

void UIFlareFx::SetFlareAlpha(float alpha) {
    if (_image) {
        Engine::Color color = _image->Color();
        color.a = alpha;
        _image->SetColor(color);
    }
}

Engine::Routine UIFlareFx::EffectRoutine(float preDelay) {
    if (preDelay > 0) {
        co_yield Engine::WaitForSecondsRealtime{preDelay};
    }
    do {
        ResetFx();
        SetFlareAlpha(_alpha);
        if (_flareTransform) {
            // The mirror of the start: 100 + 0.5 * 40 = 120, where the flare has just left the
            // target.
            const float endX = _targetTransform->Rect().XMax()
                               + _flareTransform->Pivot().x * _flareTransform->Rect().width;
            Engine::UI::UiTweens::AnchoredPosition(
                *_flareTransform, {endX, _flareTransform->AnchoredPosition().y}, _duration)
                .SetId(this)
                .SetTimeMode(Engine::TimeMode::Unscaled);
        }
        Engine::Transform& target = _targetTransform->Transform();
        // The bounce grows from scale 1 even if an earlier one was cut halfway.
        target.SetLocalScale({1, 1, 1});
        Engine::Sequence bounce =
            Engine::Tweens::Sequence().SetId(this).SetTimeMode(Engine::TimeMode::Unscaled);
        // Half the duration up, half down: 0.25 s each for 0.5 s. OutBack overshoots, so the
        // target dips slightly below 1 before it settles.
        bounce
            .Append(Engine::TransformTweens::Scale(target, _maxScale, _duration * 0.5f)
                        .SetEase(Engine::Ease::InQuad))
            .Append(Engine::TransformTweens::Scale(target, 1.0f, _duration * 0.5f)
                        .SetEase(Engine::Ease::OutBack));
        co_yield Engine::WaitForSecondsRealtime{_duration};
        SetFlareAlpha(0);
        // This pause also follows a single sweep, so IsPlaying stays true until it ends.
        co_yield Engine::WaitForSecondsRealtime{_delay};
    } while (!_playOnce);
}

RUNTIME_RECORD_CONVERSIONS(UIFlareFx)
ENGINE_COMPONENT_TYPE(UIFlareFx)

}  // namespace Game
