/*
 * Fades the shadow by tweening one float of its image's material. Awake gives the image a material
 * of its own, which FadeValue and SetFadeValue then read and write. Show and Hide each build a
 * sequence around a tween over those two and pass it to Restart, which holds one sequence until
 * the next request or OnDestroy kills it. Both need Awake to have run, or they would write into
 * the shared material.
 */
#include "ui/screens/ui_shadow.h"

#include <utility>

#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork::UI {

namespace {

constexpr float kHideDuration = 0.55f;

}  // namespace

// The id is looked up once, on the first call, and kept for the later ones.
int UIShadow::Fade() {
    static const int id = Engine::Shader::PropertyToID("_Fade");
    return id;
}

void UIShadow::Awake() {
    // Animating "_Fade" must never change the shared material asset.
    _shadow->SetMaterial(Engine::Material::Create(*_shadow->Material()));
}

// The sequence's lambdas hold a bare `this`, so it must not run on after the component is gone.
void UIShadow::OnDestroy() {
    _sequence.Kill();
}

float UIShadow::FadeValue() const {
    return _shadow->Material()->GetFloat(Fade());
}

void UIShadow::SetFadeValue(float value) {
    _shadow->Material()->SetFloat(Fade(), value);
}

void UIShadow::Restart(Engine::Sequence sequence) {
    // Killed before the handle is overwritten: afterwards nothing here could stop the old
    // sequence, and two fades would write the same property.
    _sequence.Kill();
    _sequence = std::move(sequence);
    _sequence.SetTimeMode(Engine::TimeMode::Unscaled);
}

void UIShadow::Show(std::function<void()> callback, float preDelay, float postDelay) {
    Engine::Tween fadeIn =
        Engine::Tweens::To([this] { return FadeValue(); },
                           [this](float value) { SetFadeValue(value); }, 1.0f, _fadeDuration)
            .SetEase(Engine::Ease::OutSine);
    Restart(Engine::Tweens::Sequence()
                .AppendInterval(preDelay)
                .AppendCallback([this] {
                    // Zeroed after the pre-delay but before the image is enabled, so the image
                    // does not appear with the value an earlier fade left.
                    SetFadeValue(0);
                    _shadow->SetEnabled(true);
                })
                .Append(fadeIn)
                .AppendInterval(postDelay)
                .AppendCallback([callback = std::move(callback)] {
                    // Calling an empty std::function would throw.
                    if (callback) {
                        callback();
                    }
                }));
}

void UIShadow::Hide(std::function<void()> callback, float preDelay, float postDelay) {
    SetFadeValue(1);
    _shadow->SetEnabled(true);
    Engine::Tween fadeOut =
        Engine::Tweens::To([this] { return FadeValue(); },
                           [this](float value) { SetFadeValue(value); }, 0.0f, kHideDuration)
            .SetEase(Engine::Ease::InSine);
    Restart(Engine::Tweens::Sequence()
                .AppendInterval(preDelay)
                .Append(fadeOut)
                .AppendInterval(postDelay)
                .AppendCallback([this, callback = std::move(callback)] {
                    // Disabled before the callback runs, so whatever the callback does to the
                    // image is not undone afterwards.
                    _shadow->SetEnabled(false);
                    if (callback) {
                        callback();
                    }
                }));
}

void UIShadow::Enable(bool enable) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
    }
}

}  // namespace Loomwork::UI
