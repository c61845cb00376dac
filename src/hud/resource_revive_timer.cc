/*
 * Maps a progress value to the fill of an image and leaves the fading to UIAnimationExtensions; a
 * missing image or canvas group just skips its step.
 */
#include "hud/resource_revive_timer.h"

#include <algorithm>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void ResourceReviveTimer::SetProgress(float value) {
    _progress = value;
    if (_timer) {
        // Reversed, a progress of 0.25 fills 0.75. Only the fill is clamped; Progress() returns
        // the value as given.
        _timer->SetFillAmount(std::clamp(_reversedFill ? 1 - value : value, 0.0f, 1.0f));
    }
}

void ResourceReviveTimer::ShowTimer() {
    SceneObject()->SetActive(true);
    if (_canvas) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvas, 0, kFadeTime, true, false);
    }
}

void ResourceReviveTimer::HideTimer() {
    if (_canvas) {
        UIAnimationExtensions::HideCanvasGroup(*_canvas, 0, kFadeTime, true, false);
    }
}

void ResourceReviveTimer::OnDestroy() {
    if (_canvas) {
        // Ends a fade still running on the canvas group when the timer goes away.
        Engine::Tweens::Kill(_canvas.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceReviveTimer)
ENGINE_COMPONENT_TYPE(ResourceReviveTimer)

}  // namespace Game
