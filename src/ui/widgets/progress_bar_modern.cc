/*
 * Keeps a count, its maximum and their ratio in step, and moves a fill image to that ratio either
 * through a tween or at once. The animated setters store the new state and end in AnimateFill,
 * whose steps rewrite the counter, so the text follows the moving fill and not the stored count.
 * The instant ones end in ApplyInstant. Both routes share one tween and kill it before the fill is
 * moved anew. Configure has to come before Awake, which pushes the starting state to the image and
 * the text.
 */
#include "ui/widgets/progress_bar_modern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/mathf.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork::UI {

namespace {

// Keeps the maximum usable as a divisor: 0, 1 and -3 all give 1, while 2 and above pass through.
int AtLeastOne(int max) {
    return max < 2 ? 1 : max;
}

// `fraction` of `max`, rounded halves to even.
int Share(float fraction, int max) {
    // The product is taken in double, and nearbyint follows the current rounding mode, by default
    // to even: 0.5 of 5 is 2.5 and gives 2, 0.5 of 7 is 3.5 and gives 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(fraction) * max));
}

}  // namespace

void ProgressBarModern::Configure(Setup setup) {
    _setup = std::move(setup);
}

void ProgressBarModern::Awake() {
    if (_setup.fillImage) {
        _setup.fillImage->SetFill(_value);
    }
    UpdateCounter();
}

void ProgressBarModern::OnDestroy() {
    // The tween's step callback holds a plain pointer to this bar, so the tween must not run on
    // after the bar.
    _fillTween.Kill();
}

void ProgressBarModern::SetMaxValue(int value) {
    if (value == _maxValue) {
        return;
    }
    _maxValue = AtLeastOne(value);
    UpdateCounter();
    // The count is kept and only its fraction changes: 5 of 10 is 0.5, and a new maximum of 20
    // makes it 0.25.
    _value = static_cast<float>(_currentValue) / static_cast<float>(_maxValue);
    AnimateFill(_value);
}

void ProgressBarModern::SetCurrentValue(int value) {
    if (value == _currentValue) {
        return;
    }
    _currentValue = value;
    _value = static_cast<float>(value) / static_cast<float>(_maxValue);
    AnimateFill(_value);
}

void ProgressBarModern::SetValue(float value) {
    value = Engine::Mathf::Clamp01(value);
    // With so small a tolerance this is in effect a test for equality.
    if (std::abs(value - _value) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    _value = value;
    _currentValue = Share(value, _maxValue);
    AnimateFill(_value);
}

void ProgressBarModern::UpdateFillFromCurrent() {
    _value = static_cast<float>(_currentValue) / static_cast<float>(_maxValue);
    AnimateFill(_value);
}

void ProgressBarModern::SetValues(int current, int max) {
    _maxValue = AtLeastOne(max);
    _currentValue = current;
    _value = static_cast<float>(current) / static_cast<float>(_maxValue);
    ApplyInstant();
}

void ProgressBarModern::SetProgressNormalized(float value) {
    _value = Engine::Mathf::Clamp01(value);
    _currentValue = Share(_value, _maxValue);
    ApplyInstant();
}

void ProgressBarModern::SetCurrentValueInstant(int value) {
    _currentValue = value;
    _value = static_cast<float>(value) / static_cast<float>(_maxValue);
    ApplyInstant();
}

void ProgressBarModern::SetFillInstant(float value) {
    // Killed first, or the next step of a running tween would overwrite the value set here.
    _fillTween.Kill();
    if (_setup.fillImage) {
        _setup.fillImage->SetFill(value);
    }
}

void ProgressBarModern::ApplyInstant() {
    UpdateCounter();
    SetFillInstant(_value);
}

void ProgressBarModern::UpdateCounter() {
    ShowCounter(_currentValue);
}

void ProgressBarModern::ShowCounter(int current) {
    if (_setup.counterText) {
        // The clamp needs 0 <= _maxValue, which AtLeastOne and the initial 1 ensure. Only the text
        // is clamped; the stored count may lie outside the range.
        _setup.counterText->SetText(std::to_string(std::clamp(current, 0, _maxValue)) + "/"
                                    + std::to_string(_maxValue));
    }
}

float ProgressBarModern::StartProgressOffset() const {
    return _setup.fillImage ? _setup.fillImage->StartProgressOffset() : 0;
}

void ProgressBarModern::SetStartProgressOffset(float value) {
    if (_setup.fillImage) {
        _setup.fillImage->SetStartProgressOffset(value);
    }
}

float ProgressBarModern::EndProgressOffset() const {
    return _setup.fillImage ? _setup.fillImage->EndProgressOffset() : 0;
}

void ProgressBarModern::SetEndProgressOffset(float value) {
    if (_setup.fillImage) {
        _setup.fillImage->SetEndProgressOffset(value);
    }
}

void ProgressBarModern::AnimateFill(float target) {
    if (!_setup.fillImage) {
        return;
    }
    // The old tween stops without moving the fill, so the new one, which reads its start from the
    // image, goes on from there.
    _fillTween.Kill();
    ProgressBarFillImage* fill = _setup.fillImage.Get();
    _fillTween = Engine::Tweens::To(
        Engine::Ref<Engine::Object>(Engine::Ref<ProgressBarModern>::From(this)),
        [fill] { return fill->Fill(); },
        [this, fill](float step) {
            fill->SetFill(step);
            ShowCounter(Share(step, _maxValue));
        },
        target, _setup.fillDuration);
    const Engine::TweenId id(this);
    _fillTween.SetDelay(_setup.pauseBeforeFill).SetEase(_setup.ease).SetId(id);
}

}  // namespace Loomwork::UI
