#include "hud/ui_baid.h"

#include <algorithm>

#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UIBaid::DoPlay(float duration, std::function<void()> onComplete) {
    StopRoutine(_fx);
    if (!IsActiveAndEnabled()) {
        SetAlpha(0);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _fx = StartRoutine(FadeIn(duration, std::move(onComplete)));
}

void UIBaid::Start() {
    StopRoutine(_fx);
    SetAlpha(0);
}

Engine::Routine UIBaid::FadeIn(float duration, std::function<void()> onComplete) {
    float timer = 0;
    SetAlpha(0);
    while (timer < duration && duration > 0) {
        timer += Engine::Time::DeltaTime();
        SetAlpha(_fadeCurve.Evaluate(std::clamp(timer / duration, 0.0f, 1.0f)));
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
