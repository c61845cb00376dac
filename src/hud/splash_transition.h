#pragma once

// The game HUD's full-screen curtain over island changes: it fades in, in one of its view
// styles, and fades out again, on unscaled time, so it works while the game is paused. Showing
// while visible and hiding while hidden complete at once. While visible it is the progress sink
// of content operations: a download shows its progress bar with the percentage; another stage
// hides it, and a failure shows its localized message in the error line. While the progress bar
// shows, hint texts fade in and out one after another. Each style has its own look of the
// background (pattern, its resolution, colour ramp and speed).

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "content/service/operation_types.h"
#include "hud/splash_transition_background.h"
#include "hud/splash_view_style.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/texture.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class SplashTransition : public Engine::Behaviour,
                         public Loomwork::Addressable::IOperationProgress {
public:
    using OperationStage = Loomwork::Addressable::OperationStage;
    using OperationStatus = Loomwork::Addressable::OperationStatus;

    using ViewStyle = SplashViewStyle;

    static constexpr float DefaultDuration = 0.2f;

    // The background's look in one style.
    struct ViewData {
        Engine::Ref<Engine::Texture2D> _pattern;
        Engine::Vector2 _patternResolution{128, 128};
        Engine::Ref<Engine::Texture2D> _colorRamp;
        float _speed = 1;

        template <class Self = ViewData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_pattern", &Self::_pattern),
                              Field("_patternResolution", &Self::_patternResolution),
                              Field("_colorRamp", &Self::_colorRamp),
                              Field("_speed", &Self::_speed)};
        }
    };

    bool Visible() const { return _visible; }

    // The style shown last; a style that is not defined shows the default look with the warning
    // "Style '{0}' not defined".
    ViewStyle Style() const { return _style; }

    // After `preDelay` the curtain fades in over the fade duration (OutSine), then `postDelay`
    // passes and `callback` runs; at once when visible already.
    void Show(ViewStyle style, std::function<void()> callback, float preDelay, float postDelay);
    // After `preDelay` it fades out (InSine), then `postDelay` passes and `callback` runs; at
    // once when hidden already.
    void Hide(std::function<void()> callback, float preDelay, float postDelay);

    // Complete when the sequence ends; a cancellation ends the wait, not the curtain.
    Runtime::Task<> ShowAsync(ViewStyle style, float preDelay, float postDelay,
                              Runtime::CancellationToken cancellation);
    Runtime::Task<> HideAsync(float preDelay, float postDelay,
                              Runtime::CancellationToken cancellation);

    // Scene configuration: the group whose opacity is the curtain's.
    void SetRootCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _rootCanvasGroup = std::move(group);
    }

    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

    // Scene configuration: the background and its look per style.
    void SetBackground(Engine::Ref<SplashTransitionBackground> background) {
        _background = std::move(background);
    }

    void SetViews(ViewData normal, ViewData raid, ViewData clans) {
        _normalView = std::move(normal);
        _raidView = std::move(raid);
        _clansView = std::move(clans);
    }

    const Engine::Ref<SplashTransitionBackground>& Background() const { return _background; }

    // Raised as a show starts, with its style, and as a hide starts; the headless front end
    // follows them.
    static Runtime::Event<const SplashTransition&>& Showing();
    static Runtime::Event<const SplashTransition&>& Hiding();
    // Raised as a stage is taken.
    static Runtime::Event<const SplashTransition&>& StageChanged();

    // Scene configuration: the progress part (its group, the filled bar and the percentage).
    void SetProgressPart(Engine::Ref<Engine::UI::CanvasGroup> group,
                         Engine::Ref<Engine::UI::Image> bar,
                         Engine::Ref<Engine::UI::UIText> percent);

    // Scene configuration: the loading indicator's icon.
    void SetLoadingIcon(Engine::Ref<Engine::UI::Image> icon);

    // Scene configuration: the error part (its group, the text and its localization).
    void SetErrorPart(Engine::Ref<Engine::UI::CanvasGroup> group,
                      Engine::Ref<Engine::UI::UIText> error,
                      Engine::Ref<Loomwork::Localization::LocalizedTextModule> localizedError);

    // Scene configuration: the hint text, its localization and the keys it goes through.
    void SetHintPart(Engine::Ref<Engine::UI::UIText> text,
                     Engine::Ref<Loomwork::Localization::LocalizedTextModule> localizedText,
                     std::vector<std::string> keys);

    // The progress sink. A stage is taken only while visible and when it changes: Downloading
    // shows the progress bar, any other hides it. The stage is kept across showing and hiding.
    OperationStage Stage() const override { return _stage; }

    void SetStage(OperationStage value) override;

    OperationStatus Status() const override { return _status; }

    void SetStatus(OperationStatus value) override { _status = value; }

    // Always none: a failure is shown, not kept. None hides the error line; a failure shows
    // its localized message there (replacing one shown without a fade-out).
    std::exception_ptr Exception() const override { return nullptr; }

    void SetException(std::exception_ptr value) override;

    // Clamped to 0..1; the bar's fill and the whole percentage follow unless the value is about
    // the current one. -1 after a reset.
    float Progress() const override { return _progressValue; }

    void SetProgress(float value) override;

    // Stored, not shown.
    std::int64_t TotalSize() const override { return _totalSize; }

    void SetTotalSize(std::int64_t value) override { _totalSize = value; }

    std::int64_t DownloadedSize() const override { return _downloadedSize; }

    void SetDownloadedSize(std::int64_t value) override { _downloadedSize = value; }

    bool ProgressVisible() const { return _progressVisible; }

    bool LoadingIndicatorVisible() const { return _loadingIndicatorVisible; }

    bool ErrorVisible() const { return _errorVisible; }

    template <class Self = SplashTransition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootCanvasGroup", &Self::_rootCanvasGroup),
                          Field("_background", &Self::_background),
                          Field("_fadeDuration", &Self::_fadeDuration),
                          Field("_progressCanvasGroup", &Self::_progressCanvasGroup),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_progressPercent", &Self::_progressPercent),
                          Field("_loadingIcon", &Self::_loadingIcon),
                          Field("_errorCanvasGroup", &Self::_errorCanvasGroup),
                          Field("_error", &Self::_error),
                          Field("_localizedError", &Self::_localizedError),
                          Field("_randomText", &Self::_randomText),
                          Field("_localizedRandomText", &Self::_localizedRandomText),
                          Field("_randomTextKeys", &Self::_randomTextKeys),
                          Field("_normalView", &Self::_normalView),
                          Field("_raidView", &Self::_raidView),
                          Field("_clansView", &Self::_clansView)};
    }

protected:
    // Starts hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    void Run(Engine::Sequence sequence);
    void ApplyView(ViewStyle style);

    float Fade() const;

    void SetFade(float value);
    void SetCurtainEnabled(bool enabled);
    Runtime::Task<> Wait(Runtime::CancellationToken cancellation);

    void ShowProgressBar();
    void HideProgressBar(bool animated);
    void HideLoadingIndicator(bool animated);
    void ShowError(const std::exception_ptr& error);
    void HideError(bool animated);
    // Every part hidden at once.
    void HideParts();
    void StartRandomText();
    void StopRandomText();
    // From a random key on: each hint fades in, stays 3 s of game time, fades out, and 0.2 s
    // later the next follows, without end.
    Engine::Routine RandomTexts();
    // The bar empty and the text "0%" (as written, not in the percentage format).
    void ResetProgress();

    Engine::Ref<Engine::UI::CanvasGroup> _rootCanvasGroup;
    Engine::Ref<SplashTransitionBackground> _background;
    float _fadeDuration = 0.5f;
    ViewData _normalView;
    ViewData _raidView;
    ViewData _clansView;
    bool _visible = false;
    ViewStyle _style = ViewStyle::Default;
    Engine::Sequence _sequence;

    Engine::Ref<Engine::UI::CanvasGroup> _progressCanvasGroup;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Engine::UI::UIText> _progressPercent;
    bool _progressVisible = false;
    Engine::Ref<Engine::UI::Image> _loadingIcon;
    bool _loadingIndicatorVisible = false;
    Engine::Ref<Engine::UI::CanvasGroup> _errorCanvasGroup;
    Engine::Ref<Engine::UI::UIText> _error;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _localizedError;
    bool _errorVisible = false;
    Engine::Ref<Engine::UI::UIText> _randomText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _localizedRandomText;
    std::vector<std::string> _randomTextKeys;
    Engine::RoutineHandle _randomTextRoutine;
    OperationStage _stage = OperationStage::None;
    OperationStatus _status = OperationStatus::None;
    float _progressValue = -1;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
};

RUNTIME_TYPE_NAME(SplashTransition, "Sunmeadow.SplashTransition")

// The conversions of the splash's fields compile once, in splash_transition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SplashTransition::ViewData);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SplashTransition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SplashTransition);

}  // namespace Game
