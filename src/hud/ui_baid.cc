/*
 * Runs a flash as a routine that sets a canvas group's opacity from a curve once a frame. Both
 * DoPlay forms lead to Play, which keeps at most one routine in _fx and starts FadeIn.
 */
#include "hud/ui_baid.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UIBaid::DoPlay(float duration, std::function<void()> onComplete) {
    Play(duration, std::move(onComplete), std::nullopt);
}

void UIBaid::DoPlay(float duration, std::function<void()> onComplete,
                    Engine::AnimationCurve curve) {
    Play(duration, std::move(onComplete), std::move(curve));
}

void UIBaid::Play(float duration, std::function<void()> onComplete,
                  std::optional<Engine::AnimationCurve> curve) {
    // Stopping comes first, so a replaced flash never reaches its callback, even when the new play
    // cannot run.
    StopRoutine(_fx);
    if (!IsActiveAndEnabled()) {
        SetAlpha(0);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _fx = StartRoutine(FadeIn(duration, std::move(onComplete), std::move(curve)));
}

void UIBaid::Start() {
    // A flash asked for in the frame the component appeared (a screen that flashes as it loads)
    // plays on; only an idle glow is hidden.
    if (!_fx.IsRunning()) {
        SetAlpha(0);
    }
}

Engine::Routine UIBaid::FadeIn(float duration, std::function<void()> onComplete,
                               std::optional<Engine::AnimationCurve> curve) {
    // A curve passed by value lives as long as the routine, so this reference stays valid across
    // the yields.
    const Engine::AnimationCurve& shape = curve ? *curve : _fadeCurve;
    float timer = 0;
    SetAlpha(0);
    // A duration of 0 or less skips the loop and calls back at once. The clamp handles the last
    // frame: 1.2 s played of 1 s reads the curve at 1.
    while (timer < duration && duration > 0) {
        timer += Engine::Time::DeltaTime();
        SetAlpha(shape.Evaluate(std::clamp(timer / duration, 0.0f, 1.0f)));
        co_yield nullptr;
    }
    SetAlpha(0);
    if (onComplete) {
        onComplete();
    }
}

void UIBaid::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIBaid)

}  // namespace Game
