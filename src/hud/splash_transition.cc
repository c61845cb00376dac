/*
 * Runs a full-screen curtain that fades in over the game and out again, with a progress bar, hints
 * and an error message on top. Show and Hide flip the visible flag, raise their event and hand a
 * new sequence to Run, which replaces the previous one; the caller's callback is the last step of
 * that sequence. The async forms start the same sequence and wait for it. Each part has a flag of
 * its own that makes repeated show or hide calls harmless, and the fades use unscaled time, so
 * they go on while game time stands still.
 */
#include "hud/splash_transition.h"

#include <type_traits>
#include <utility>

#include "content/game/addressable_helper.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/yield.h"

namespace Game {

namespace {

constexpr float kPartSeconds = SplashTransition::DefaultDuration;
constexpr float kHintSeconds = 3;

// A part's fade on unscaled time, tagged with what it fades.
template <class Target>
Engine::Tween FadePart(Target& target, float value, Engine::Ease ease) {
    // The id is the target's address, which is also what Tweens::Kill is given elsewhere, so a
    // running fade can be found and stopped by the part it works on.
    return Engine::UI::UiTweens::Fade(target, value, kPartSeconds)
        .SetEase(ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&target);
}

// Fades a part out and deactivates it at the end, or both at once.
template <class Target>
void HidePart(const Engine::Ref<Target>& target, bool animated) {
    // An older fade would otherwise go on writing the alpha after the part is hidden, or compete
    // with the new one.
    Engine::Tweens::Kill(target.Get());
    if (!animated) {
        target->SceneObject()->SetActive(false);
        // A canvas group has an alpha of its own; an image or a text carries it in its colour,
        // whose other channels have to be kept.
        if constexpr (std::is_same_v<Target, Engine::UI::CanvasGroup>) {
            target->SetAlpha(0);
        } else {
            Engine::Color color = target->Color();
            color.a = 0;
            target->SetColor(color);
        }
        return;
    }
    FadePart(*target, 0, Engine::Ease::InSine).OnComplete([target] {
        // The part may be destroyed before its fade ends, so the captured reference is tested
        // again.
        if (target) {
            target->SceneObject()->SetActive(false);
        }
    });
}

}  // namespace

Runtime::Event<const SplashTransition&>& SplashTransition::Showing() {
    // One event serves all instances and is created on first use; the argument tells a handler
    // which transition raised it.
    static Runtime::Event<const SplashTransition&> event;
    return event;
}

Runtime::Event<const SplashTransition&>& SplashTransition::Hiding() {
    static Runtime::Event<const SplashTransition&> event;
    return event;
}

Runtime::Event<const SplashTransition&>& SplashTransition::StageChanged() {
    static Runtime::Event<const SplashTransition&> event;
    return event;
}

void SplashTransition::Awake() {
    // The curtain starts transparent and disabled, with its parts hidden, whatever state the scene
    // was saved in.
    SetFade(0);
    SetCurtainEnabled(false);
    HideParts();
    ResetProgress();
}

void SplashTransition::OnDestroy() {
    // The sequence's steps capture this, so it must not outlive the component. The parts' fades
    // have their own ids and are stopped one by one below.
    _sequence.Kill();
    for (const Engine::TweenId& id :
         {Engine::TweenId(_progressCanvasGroup.Get()), Engine::TweenId(_loadingIcon.Get()),
          Engine::TweenId(_errorCanvasGroup.Get()), Engine::TweenId(_randomText.Get())}) {
        Engine::Tweens::Kill(id);
    }
}

void SplashTransition::HideParts() {
    // The hide methods return at once when their flag is false. Setting it first forces each part
    // to be hidden, even if the scene left it active.
    _progressVisible = true;
    HideProgressBar(false);
    _loadingIndicatorVisible = true;
    HideLoadingIndicator(false);
    _errorVisible = true;
    HideError(false);
}

void SplashTransition::SetLoadingIcon(Engine::Ref<Engine::UI::Image> icon) {
    _loadingIcon = std::move(icon);
    _loadingIndicatorVisible = true;
    HideLoadingIndicator(false);
}

void SplashTransition::SetErrorPart(
    Engine::Ref<Engine::UI::CanvasGroup> group, Engine::Ref<Engine::UI::UIText> error,
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> localizedError) {
    _errorCanvasGroup = std::move(group);
    _error = std::move(error);
    _localizedError = std::move(localizedError);
    // A newly assigned group may be active, so the flag is raised to make HideError act on it.
    _errorVisible = true;
    HideError(false);
}

void SplashTransition::SetHintPart(
    Engine::Ref<Engine::UI::UIText> text,
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> localizedText,
    std::vector<std::string> keys) {
    _randomText = std::move(text);
    _localizedRandomText = std::move(localizedText);
    _randomTextKeys = std::move(keys);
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
    // Stored before the event is raised, so handlers already find the new stage. A change made
    // while the transition is hidden has been ignored above.
    _stage = value;
    StageChanged().Raise(*this);
    if (value == OperationStage::Downloading) {
        ShowProgressBar();
    } else {
        HideProgressBar(true);
        HideLoadingIndicator(true);
    }
}

void SplashTransition::SetException(std::exception_ptr value) {
    if (value == nullptr) {
        HideError(true);
    } else {
        ShowError(value);
    }
}

void SplashTransition::SetProgress(float value) {
    // Clamping comes before the comparison, so going from 1.2 to 1.5 counts as no change and
    // leaves the bar and text alone.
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
    // No clamped value comes near -1, so the first SetProgress after a reset gets through, even
    // with 0.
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
    // A fade-out still running would deactivate the group at its end, just after it is activated
    // here.
    Engine::Tweens::Kill(_progressCanvasGroup.Get());
    HideLoadingIndicator(true);
    StartRandomText();
    _progressCanvasGroup->SceneObject()->SetActive(true);
    FadePart(*_progressCanvasGroup, 1, Engine::Ease::OutSine);
}

void SplashTransition::HideProgressBar(bool animated) {
    if (!_progressVisible) {
        return;
    }
    _progressVisible = false;
    // The hints belong to the progress bar: they start and stop with it.
    StopRandomText();
    if (_progressCanvasGroup) {
        HidePart(_progressCanvasGroup, animated);
    }
}

void SplashTransition::HideLoadingIndicator(bool animated) {
    if (!_loadingIndicatorVisible) {
        return;
    }
    _loadingIndicatorVisible = false;
    if (_loadingIcon) {
        HidePart(_loadingIcon, animated);
    }
}

void SplashTransition::ShowError(const std::exception_ptr& error) {
    const AddressableHelper::LocalizedMessage message =
        AddressableHelper::GetLocalizedExceptionMessage(error);
    // Hiding the old error at once sets its alpha back to 0, so a second error fades in afresh
    // instead of swapping its text in full view.
    if (_errorVisible) {
        HideError(false);
    }
    _errorVisible = true;
    if (!_errorCanvasGroup) {
        return;
    }
    _errorCanvasGroup->SceneObject()->SetActive(true);
    // A message without a key goes in as custom text. With a key, earlier custom text is removed
    // before the key is set. The plain text part is used when there is no localised module.
    if (_localizedError && !message.key) {
        _localizedError->SetCustomText(message.message);
    } else if (_localizedError) {
        _localizedError->RemoveCustomText();
        _localizedError->SetKey(*message.key, message.message, false);
    } else if (_error) {
        _error->SetText(message.message);
    }
    FadePart(*_errorCanvasGroup, 1, Engine::Ease::OutSine);
}

void SplashTransition::HideError(bool animated) {
    if (!_errorVisible) {
        return;
    }
    _errorVisible = false;
    if (_errorCanvasGroup) {
        HidePart(_errorCanvasGroup, animated);
    }
}

void SplashTransition::StartRandomText() {
    // RandomTexts relies on this check: with no keys, its modulo would divide by zero. A routine
    // already running is left to carry on with its hint.
    if (_randomTextRoutine.IsRunning() || !_randomText || _randomTextKeys.empty()) {
        return;
    }
    // Stops the fade-out begun by StopRandomText, whose end would deactivate the text again.
    Engine::Tweens::Kill(_randomText.Get());
    _randomText->SceneObject()->SetActive(true);
    _randomTextRoutine = StartRoutine(RandomTexts());
}

void SplashTransition::StopRandomText() {
    if (!_randomTextRoutine.IsRunning()) {
        return;
    }
    StopRoutine(_randomTextRoutine);
    // Clearing the handle lets the next StartRandomText begin a new routine; the text itself still
    // fades out.
    _randomTextRoutine = {};
    HidePart(_randomText, true);
}

Engine::Routine SplashTransition::RandomTexts() {
    // Only the first hint is drawn at random; the others follow in list order and wrap round. With
    // three keys and a start at 2 the order is 2, 0, 1, 2.
    std::size_t index = static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_randomTextKeys.size())));
    for (;;) {
        if (_localizedRandomText) {
            _localizedRandomText->SetKey(_randomTextKeys[index]);
        }
        if (_randomText) {
            FadePart(*_randomText, 1, Engine::Ease::OutSine);
        }
        // The waits that cover a fade use real time because the fades do; the hint's stay and the
        // gap after it use WaitForSeconds instead.
        co_yield Engine::WaitForSecondsRealtime{kPartSeconds};
        co_yield Engine::WaitForSeconds{kHintSeconds};
        if (_randomText) {
            FadePart(*_randomText, 0, Engine::Ease::InSine);
        }
        co_yield Engine::WaitForSecondsRealtime{kPartSeconds};
        co_yield Engine::WaitForSeconds{kPartSeconds};
        index = (index + 1) % _randomTextKeys.size();
    }
}

float SplashTransition::Fade() const {
    if (_background) {
        // The background's value counts when there is one, then the root group's alpha; with
        // neither the result is 0. SetFade writes to both, which keeps them in step.
        return _background->Fade();
    }
    return _rootCanvasGroup ? _rootCanvasGroup->Alpha() : 0.0f;
}

// The parts over the background fade with it.
void SplashTransition::SetFade(float value) {
    if (_background) {
        _background->SetFade(value);
    }
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetAlpha(value);
    }
}

void SplashTransition::SetCurtainEnabled(bool enabled) {
    if (_background) {
        _background->SetEnabled(enabled);
    }
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetEnabled(enabled);
    }
}

void SplashTransition::ApplyView(ViewStyle style) {
    // A style other than Clans or Raid gets the normal view.
    const ViewData& view = style == ViewStyle::Clans  ? _clansView
                           : style == ViewStyle::Raid ? _raidView
                                                      : _normalView;
    if (!_background) {
        return;
    }
    _background->SetPattern(view._pattern);
    _background->SetPatternResolution(view._patternResolution);
    _background->SetColorRamp(view._colorRamp);
    _background->SetSpeed(view._speed);
}

void SplashTransition::Run(Engine::Sequence sequence) {
    // Show and Hide share this one slot, so a Hide during a fade-in stops it and the two do not
    // pull at the same value.
    _sequence.Kill();
    _sequence = std::move(sequence);
    _sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

void SplashTransition::Show(ViewStyle style, std::function<void()> callback, float preDelay,
                            float postDelay) {
    if (_visible) {
        // When already visible, the callback runs at once, even if the first call's fade-in is
        // still under way; style and delays are then ignored.
        if (callback) {
            callback();
        }
        return;
    }
    _visible = true;
    // Clears what the last showing left behind before handlers of Showing or a new stage can bring
    // parts up.
    HideParts();
    ResetProgress();
    if (style != ViewStyle::Default && style != ViewStyle::Raid && style != ViewStyle::Clans) {
        Runtime::Console::LogWarning(
            Runtime::Format("Style '{0}' not defined", static_cast<int>(style)));
        // The replacement is made before _style is stored, so an undefined value is not kept.
        style = ViewStyle::Default;
    }
    _style = style;
    ApplyView(style);
    Showing().Raise(*this);
    Engine::Tween fadeIn =
        Engine::Tweens::To([this] { return Fade(); }, [this](float value) { SetFade(value); }, 1.0f,
                           _fadeDuration)
            .SetEase(Engine::Ease::OutSine);
    // With a preDelay of 1 and a postDelay of 2, the callback comes 3 s plus _fadeDuration after
    // the call.
    Run(Engine::Tweens::Sequence()
            .AppendInterval(preDelay)
            .AppendCallback([this] {
                // The fade is set to 0 before the curtain is enabled, so it does not flash up at
                // an opacity left from before.
                SetFade(0);
                SetCurtainEnabled(true);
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
    // Cleared before the event is raised, so a handler that sets a stage from Hiding has no effect
    // on the parts.
    _visible = false;
    HideProgressBar(true);
    HideLoadingIndicator(true);
    HideError(true);
    Hiding().Raise(*this);
    Engine::Tween fadeOut =
        Engine::Tweens::To([this] { return Fade(); }, [this](float value) { SetFade(value); }, 0.0f,
                           _fadeDuration)
            .SetEase(Engine::Ease::InSine);
    Run(Engine::Tweens::Sequence()
            .AppendInterval(preDelay)
            .Append(fadeOut)
            .AppendInterval(postDelay)
            .AppendCallback([this, callback = std::move(callback)] {
                // The curtain stays enabled through the fade and postDelay and is switched off
                // just before the callback, which may therefore call Show again.
                SetCurtainEnabled(false);
                if (callback) {
                    callback();
                }
            }));
}

Runtime::Task<> SplashTransition::ShowAsync(ViewStyle style, float preDelay, float postDelay,
                                            Runtime::CancellationToken cancellation) {
    // Read before Show, which sets the flag itself. If the curtain was already up, the task
    // returned is complete and does not wait for a fade in progress.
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
    // The copy ties the wait to the sequence just started; when a later Show or Hide kills it, it
    // is no longer active and the loop ends. Cancelling throws out of the wait but does not stop
    // the fade.
    const Engine::Sequence sequence = _sequence;
    while (sequence.IsActive() && !sequence.IsComplete()) {
        cancellation.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
}

RUNTIME_RECORD_CONVERSIONS(SplashTransition::ViewData)
RUNTIME_RECORD_CONVERSIONS(SplashTransition)
ENGINE_COMPONENT_TYPE(SplashTransition)

}  // namespace Game
