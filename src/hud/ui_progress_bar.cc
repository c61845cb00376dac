/*
 * Keeps a current and a target value and shows them in two independent ways, a fill and a counter,
 * each with its own tween. UpdateValue drives both, while UpdateProgress and UpdateTextProgress
 * drive one each. An animated change reads its start from what is shown now, and an immediate one
 * writes through the same setters. Initialize supplies the target that the fraction and the
 * counter text depend on, so it belongs before UpdateValue.
 */
#include "hud/ui_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "extensions/core/numeric_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr int kBounceTimes = 2;
constexpr float kBounceMax = 1.1f;
constexpr float kBounceMin = 0.95f;
constexpr float kBounceSeconds = 0.05f;

using Tarn::Extensions::NumericExtensions;

}  // namespace

UIProgressBar::UIProgressBar()
    : _formatter(std::make_shared<Loomwork::AANotationNumberFormatter>()) {}

UIProgressBar::~UIProgressBar() = default;

// The tween callbacks capture this component, so they must not outlive it.
void UIProgressBar::OnDestroy() {
    _progressTween.Kill();
    _textProgressTween.Kill();
    Engine::Tweens::Kill(this);
}

void UIProgressBar::Initialize(int currentValue, int targetValue) {
    if (_xpCounter) {
        _xpCounter->SceneObject()->SetActive(_showCounter);
    }
    // Stored before UpdateValue, which then sees no growth and plays no pulse.
    _currentValue = currentValue;
    _targetValue = targetValue;
    _progress = Fraction();
    UpdateValue(currentValue, false);
}

void UIProgressBar::UpdateValue(int value, bool animated) {
    // Compared before the new value is stored, since afterwards growth could not be seen.
    if (_bounceOnProgress && value > _currentValue) {
        PlayBarBounce();
    }
    _currentValue = value;
    UpdateAnimatedTextProgress(value, animated);
    _progress = Fraction();
    UpdateAnimatedProgress(_progress, animated);
}

// Leaves the current value and the counter alone; the next UpdateValue computes the fraction
// afresh.
void UIProgressBar::UpdateProgress(float fillProgress, bool animated) {
    _progress = fillProgress;
    UpdateAnimatedProgress(fillProgress, animated);
}

void UIProgressBar::UpdateTextProgress(bool animated) {
    UpdateAnimatedTextProgress(_currentValue, animated);
}

void UIProgressBar::SetCustomFormatter(
    std::shared_ptr<const Loomwork::BaseNumberFormatter> formatter) {
    // The formatter is never left null, because SetTextProgress uses it unchecked. Text already on
    // screen keeps its old format until it is next written.
    _formatter =
        formatter ? std::move(formatter) : std::make_shared<Loomwork::AANotationNumberFormatter>();
}

void UIProgressBar::PlayBarBounce() {
    if (!_progressRoot) {
        return;
    }
    Engine::Transform& root = _progressRoot->Transform();
    Engine::Tweens::Kill(&root);
    Engine::Tweens::KillTarget(&root);
    // A pulse cut midway leaves the root at an in-between scale, and the next would start from
    // there.
    root.SetLocalScale({1, 1, 1});
    UIAnimationExtensions::LightBounce(root, kBounceTimes, kBounceMax, kBounceMin, 0,
                                       kBounceSeconds);
}

float UIProgressBar::Fraction() const {
    if (_targetValue <= 0) {
        return 1;
    }
    // Not capped: 15 of 10 gives 1.5, which SetProgress later limits to a full image.
    return static_cast<float>(_currentValue) / static_cast<float>(_targetValue);
}

float UIProgressBar::Progress() const {
    // Without an image there is no fill to read, so the last requested fraction is returned.
    if (!_progressImage) {
        return _progress;
    }
    return NumericExtensions::Map(_progressImage->FillAmount(), _progressRange.Min,
                                  _progressRange.Max, 0, 1);
}

void UIProgressBar::SetProgress(float progress) {
    if (!_progressImage) {
        return;
    }
    // With a range of 0.1 to 0.9, a progress of 0.25 becomes a fill of 0.3.
    const float fill =
        NumericExtensions::Map(progress, 0, 1, _progressRange.Min, _progressRange.Max);
    // std::clamp lets NaN through, so it is turned into an empty bar first.
    _progressImage->SetFillAmount(std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f));
}

void UIProgressBar::SetTextProgress(int value) {
    // Stored uncapped and even with no counter shown, as the next count starts from it. Only the
    // text is capped: 12 of 10 reads as 10 / 10.
    _currentXPText = value;
    if (_showCounter && _xpCounter) {
        _xpCounter->SetText(_formatter->FormatNumber(std::min(value, _targetValue)) + " / "
                            + _formatter->FormatNumber(_targetValue));
    }
}

void UIProgressBar::UpdateAnimatedProgress(float value, bool isAnimated, float duration) {
    // Killed for immediate changes too, or the old tween would overwrite the value just set.
    _progressTween.Kill();
    if (!isAnimated) {
        SetProgress(value);
        return;
    }
    _progressTween = Engine::Tweens::To(
                         Engine::Ref<Engine::Object>(SceneObject()), [this] { return Progress(); },
                         [this](float progress) { SetProgress(progress); }, value, duration)
                         .SetId(this)
                         .OnComplete([this, value] { SetProgress(value); });
}

void UIProgressBar::UpdateAnimatedTextProgress(int value, bool isAnimated, float duration) {
    _textProgressTween.Kill();
    if (!isAnimated) {
        SetTextProgress(value);
        return;
    }
    // A count from 3 to 8 that is cut at 5 by a new value of 12 runs on from 5 to 12. Completion
    // writes the exact end value.
    _textProgressTween =
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>(SceneObject()), [this] { return TextProgress(); },
            [this](int shown) { SetTextProgress(shown); }, value, duration)
            .SetId(this)
            .OnComplete([this, value] { SetTextProgress(value); });
}

RUNTIME_RECORD_CONVERSIONS(UIProgressBar)
ENGINE_COMPONENT_TYPE(UIProgressBar)

}  // namespace Game
