#include "hud/splash_transition.h"

#include <utility>

#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/yield.h"

namespace Game {

void SplashTransition::Awake() {
    SetFade(0);
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetEnabled(false);
    }
}

void SplashTransition::OnDestroy() {
    _sequence.Kill();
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
