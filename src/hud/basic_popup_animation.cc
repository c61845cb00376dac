/*
 * Starts the tweens that open and close a pop-up. Each direction first kills what the previous one
 * left running, then fades the shade and fades and scales the body, all under one id made from
 * this object. The caller's callback rides on the body's scale tween, or runs at once when there
 * is no body. Shade, body and shade button may each be absent.
 */
#include "hud/basic_popup_animation.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Sunmeadow {

namespace {

// Calling an empty std::function is an error, so this test lets callers pass none.
void RunCallback(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void BasicPopupAnimation::KillTweens() {
    Engine::Tweens::Kill(Engine::TweenId(this));
}

void BasicPopupAnimation::AnimateIn(std::function<void()> onComplete) {
    KillTweens();
    const Engine::TweenId id(this);
    if (_shade) {
        // Read before the shade is cleared, because its alpha is the fade's target: a shade at 0.6
        // drops to 0 and climbs back to 0.6.
        _shadeColor = _shade->Color();
        Engine::Color clear = _shadeColor;
        clear.a = 0;
        _shade->SetColor(clear);
        Engine::UI::UiTweens::Fade(*_shade, _shadeColor.a, _duration)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!_canvasGroup) {
        RunCallback(onComplete);
        return;
    }
    Engine::Transform& body = _canvasGroup->Transform();
    // The scale is reset here but the alpha is not, so the fade goes on from the alpha the body
    // has.
    body.SetLocalScale(Engine::Vector3::Zero());
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, _duration)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    Engine::TransformTweens::Scale(body, 1, _duration)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([group = _canvasGroup, onComplete = std::move(onComplete)] {
            // Input comes back once the body is fully grown. The lambda holds its own reference
            // and tests it, as the body may be gone by then.
            if (group) {
                group->SetInteractable(true);
            }
            RunCallback(onComplete);
        });
}

void BasicPopupAnimation::AnimateOut(std::function<void()> onComplete) {
    KillTweens();
    const Engine::TweenId id(this);
    if (_btnShade) {
        _btnShade->SetInteractable(false);
    }
    if (_shade) {
        Engine::UI::UiTweens::Fade(*_shade, 0, _duration)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!_canvasGroup) {
        RunCallback(onComplete);
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, _duration)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    // No start size is set, so a close that interrupts an opening shrinks from the size reached.
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, _duration)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([onComplete = std::move(onComplete)] { RunCallback(onComplete); });
}

RUNTIME_RECORD_CONVERSIONS(BasicPopupAnimation)
ENGINE_COMPONENT_TYPE(BasicPopupAnimation)

}  // namespace Sunmeadow
