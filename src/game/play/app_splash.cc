/*
 * Keeps one shown progress value and lets three sources move it: direct sets, a tween, and the
 * host's completed steps. They meet in `ShowProgress`, and a source that takes over kills the
 * running tween first, so two writers don't compete.
 */
#include "game/play/app_splash.h"

#include <algorithm>

#include "platform/engine/tween/tweens.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

Engine::Ref<AppSplash>& CurrentSplash() {
    static Engine::Ref<AppSplash> current;
    return current;
}

RUNTIME_PROCESS_RESET(Game, [] { CurrentSplash() = {}; });

}  // namespace

Engine::Ref<AppSplash> AppSplash::Current() {
    return CurrentSplash();
}

void AppSplash::SetProgress(float progress) {
    // A tween left alive would overwrite the value on its next step.
    _tween.Kill();
    ShowProgress(progress);
}

void AppSplash::AnimateProgressTo(float target) {
    _tween.Kill();
    // Clamped before the comparison, so a target of 1.7 counts as 1 and a full bar starts no
    // tween.
    target = std::clamp(target, 0.0f, 1.0f);
    if (_progress >= target) {
        return;
    }
    // Going from 0.3 to 0.6 at a speed of 0.01 takes 30 seconds.
    const float duration = (target - _progress) / _progressAnimationSpeed;
    const Engine::TweenId id =
        _progressView ? Engine::TweenId(_progressView.Get()) : Engine::TweenId(this);
    _tween = Engine::Tweens::To([this] { return _progress; },
                                [this](float value) { ShowProgress(value); }, target, duration)
                 .SetEase(Engine::Ease::Linear)
                 .SetTimeMode(Engine::TimeMode::Unscaled)
                 .SetId(id);
}

void AppSplash::StepRunning(const Halden::IBootstrapProgressContext&) {}

void AppSplash::StepCompleted(const Halden::IBootstrapProgressContext& context) {
    if (context.TotalSteps() <= 0) {
        return;  // no steps, no progress (and no division by zero)
    }
    const float value =
        _bootstrapMaxProgress * float(context.CompletedSteps()) / float(context.TotalSteps());
    // A step that brings nothing higher also leaves a running animation alone.
    if (_progress < value) {
        _tween.Kill();
        ShowProgress(value);
    }
}

void AppSplash::Awake() {
    if (!CurrentSplash()) {
        CurrentSplash() = Engine::Ref<AppSplash>::From(this);
    }
    DefaultAppSplash::Awake();
}

void AppSplash::OnDestroy() {
    // A later splash that goes must not clear the reference to the first.
    if (CurrentSplash().Get() == this) {
        CurrentSplash() = {};
    }
    // The tween's callbacks capture `this`, so it must not outlive the splash.
    _tween.Kill();
    DefaultAppSplash::OnDestroy();
}

void AppSplash::ShowProgress(float progress) {
    // Stored even without a view, so `Progress` and the comparisons above still work.
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (_progressView) {
        _progressView->SetProgress(_progress);
    }
}

}  // namespace Game
