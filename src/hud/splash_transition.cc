#include "hud/splash_transition.h"

#include <utility>

#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/yield.h"

namespace Game {

namespace {

constexpr float kPartSeconds = SplashTransition::DefaultDuration;

}  // namespace

void SplashTransition::Awake() {
    SetFade(0);
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetEnabled(false);
    }
    _progressVisible = true;
    HideProgressBar(false);
    ResetProgress();
}

void SplashTransition::OnDestroy() {
    _sequence.Kill();
    if (_progressCanvasGroup) {
        Engine::Tweens::Kill(_progressCanvasGroup.Get());
    }
}

void SplashTransition::SetProgressPart(Engine::Ref<Engine::UI::CanvasGroup> group,
                                       Engine::Ref<Engine::UI::Image> bar,
                                       Engine::Ref<Engine::UI::UIText> percent) {
    _progressCanvasGroup = std::move(group);
    _progressBar = std::move(bar);
    _progressPercent = std::move(percent);
    _progressVisible = true;
    HideProgressBar(false);
    ResetProgress();
}

void SplashTransition::SetStage(OperationStage value) {
    if (!_visible || value == _stage) {
        return;
    }
    _stage = value;
    if (value == OperationStage::Downloading) {
        ShowProgressBar();
    } else {
        HideProgressBar(true);
    }
}

void SplashTransition::SetProgress(float value) {
    value = Engine::Mathf::Clamp01(value);
    if (Engine::Mathf::Approximately(value, _progressValue)) {
        return;
    }
    _progressValue = value;
    if (_progressBar) {
        _progressBar->SetFillAmount(value);
    }
    if (_progressPercent) {
        _progressPercent->SetText(Runtime::Format("{0:P0}", value));
    }
}

void SplashTransition::ResetProgress() {
    _progressValue = -1;
    if (_progressBar) {
        _progressBar->SetFillAmount(0);
    }
    if (_progressPercent) {
        _progressPercent->SetText("0%");
    }
}

void SplashTransition::ShowProgressBar() {
    if (_progressVisible) {
        return;
    }
    _progressVisible = true;
    if (!_progressCanvasGroup) {
        return;
    }
    Engine::Tweens::Kill(_progressCanvasGroup.Get());
    _progressCanvasGroup->SceneObject()->SetActive(true);
    Engine::UI::UiTweens::Fade(*_progressCanvasGroup, 1, kPartSeconds)
        .SetEase(Engine::Ease::OutSine)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_progressCanvasGroup.Get());
}

void SplashTransition::HideProgressBar(bool animated) {
    if (!_progressVisible) {
        return;
    }
    _progressVisible = false;
    if (!_progressCanvasGroup) {
        return;
    }
    Engine::Tweens::Kill(_progressCanvasGroup.Get());
    if (!animated) {
        _progressCanvasGroup->SceneObject()->SetActive(false);
        _progressCanvasGroup->SetAlpha(0);
        return;
    }
    Engine::UI::UiTweens::Fade(*_progressCanvasGroup, 0, kPartSeconds)
        .SetEase(Engine::Ease::InSine)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_progressCanvasGroup.Get())
        .OnComplete([group = _progressCanvasGroup] {
            if (group) {
                group->SceneObject()->SetActive(false);
            }
        });
}

void SplashTransition::SetFade(float value) {
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetAlpha(value);
    }
}

void SplashTransition::Run(Engine::Sequence sequence) {
    _sequence.Kill();
    _sequence = std::move(sequence);
    _sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

void SplashTransition::Show(ViewStyle style, std::function<void()> callback, float preDelay,
                            float postDelay) {
    if (_visible) {
        if (callback) {
            callback();
        }
        return;
    }
    _visible = true;
    HideProgressBar(false);
    ResetProgress();
    if (style != ViewStyle::Default && style != ViewStyle::Raid && style != ViewStyle::Clans) {
        Runtime::Console::LogWarning(
            Runtime::Format("Style '{0}' not defined", static_cast<int>(style)));
        style = ViewStyle::Default;
    }
    _style = style;
    Engine::Tween fadeIn =
        Engine::Tweens::To([this] { return Fade(); }, [this](float value) { SetFade(value); }, 1.0f,
                           _fadeDuration)
            .SetEase(Engine::Ease::OutSine);
    Run(Engine::Tweens::Sequence()
            .AppendInterval(preDelay)
            .AppendCallback([this] {
                SetFade(0);
                if (_rootCanvasGroup) {
                    _rootCanvasGroup->SetEnabled(true);
                }
            })
            .Append(fadeIn)
            .AppendInterval(postDelay)
            .AppendCallback([callback = std::move(callback)] {
                if (callback) {
                    callback();
                }
            }));
}

void SplashTransition::Hide(std::function<void()> callback, float preDelay, float postDelay) {
    if (!_visible) {
        if (callback) {
            callback();
        }
        return;
    }
    _visible = false;
    HideProgressBar(true);
    Engine::Tween fadeOut =
        Engine::Tweens::To([this] { return Fade(); }, [this](float value) { SetFade(value); }, 0.0f,
                           _fadeDuration)
            .SetEase(Engine::Ease::InSine);
    Run(Engine::Tweens::Sequence()
            .AppendInterval(preDelay)
            .Append(fadeOut)
            .AppendInterval(postDelay)
            .AppendCallback([this, callback = std::move(callback)] {
                if (_rootCanvasGroup) {
                    _rootCanvasGroup->SetEnabled(false);
                }
                if (callback) {
                    callback();
                }
            }));
}

Runtime::Task<> SplashTransition::ShowAsync(ViewStyle style, float preDelay, float postDelay,
                                            Runtime::CancellationToken cancellation) {
    const bool wasVisible = _visible;
    Show(style, nullptr, preDelay, postDelay);
    return wasVisible ? Runtime::Task<>::CompletedTask() : Wait(cancellation);
}

Runtime::Task<> SplashTransition::HideAsync(float preDelay, float postDelay,
                                            Runtime::CancellationToken cancellation) {
    const bool wasVisible = _visible;
    Hide(nullptr, preDelay, postDelay);
    return wasVisible ? Wait(cancellation) : Runtime::Task<>::CompletedTask();
}

Runtime::Task<> SplashTransition::Wait(Runtime::CancellationToken cancellation) {
    const Engine::Sequence sequence = _sequence;
    while (sequence.IsActive() && !sequence.IsComplete()) {
        cancellation.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
}

}  // namespace Game
