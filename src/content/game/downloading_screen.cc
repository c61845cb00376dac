/*
 * Runs one download behind a modal window and tells the opener how it ended.
 * WaitForDownloadComplete opens the screen, OnLoaded starts the download and the opening
 * animation, and the download then reports through a shared OperationProgressWrapper that moves
 * the bar and swaps the two views. The download's end, the two buttons and the back button all
 * meet in Close, which cancels the token, animates out and hands the result to the base class. The
 * download can outlive the screen, so code that resumes later goes through an Engine::Ref, and the
 * wrapper is cut off from its views in OnDestroy.
 */
#include "content/game/downloading_screen.h"

#include <cmath>
#include <utility>

#include "content/game/addressable_helper.h"
#include "content/game/downloading_screen_opening.h"
#include "content/service/addressable_service.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "ui/screens/back_button_handler.h"

namespace {

// Shared by the view switch and by the opening and closing animations, so a change also moves the
// moment at which the opener gets its answer.
constexpr float kAnimationSeconds = 0.3f;

}  // namespace

// The download's progress sink: it shows the bar and the percentage, and the error view with the
// player's message while an attempt failed. Once disposed it only stores what it hears.
class DownloadingScreen::OperationProgressWrapper final
    : public Loomwork::Addressable::IOperationProgress {
public:
    using OperationStage = Loomwork::Addressable::OperationStage;
    using OperationStatus = Loomwork::Addressable::OperationStatus;

    explicit OperationProgressWrapper(const Views& views)
        : _downloadingView(views.downloadingCanvasGroup)
        , _errorView(views.errorCanvasGroup)
        , _progressBar(views.progressBar)
        , _progressValue(views.progressValue)
        , _errorText(views.errorText) {
        SwitchTo(0, false);
    }

    OperationStage Stage() const override { return _stage; }

    void SetStage(OperationStage value) override { _stage = value; }

    std::exception_ptr Exception() const override { return _exception; }

    void SetException(std::exception_ptr value) override { _exception = std::move(value); }

    std::int64_t TotalSize() const override { return _totalSize; }

    void SetTotalSize(std::int64_t value) override { _totalSize = value; }

    std::int64_t DownloadedSize() const override { return _downloadedSize; }

    void SetDownloadedSize(std::int64_t value) override { _downloadedSize = value; }

    float Progress() const override { return _progress; }

    OperationStatus Status() const override { return _status; }

    // The percentage is rounded down, so 0.756 shows as "75%" and "100%" appears only once the
    // value reaches 1.
    void SetProgress(float value) override {
        _progress = value;
        if (_progressBar) {
            _progressBar->SetFillAmount(value);
        }
        if (_progressValue) {
            _progressValue->SetText(std::to_string(static_cast<int>(std::floor(value * 100)))
                                    + "%");
        }
    }

    // A failure's text is built from the stored exception, so SetException has to come before
    // SetStatus(Failed). Any other status leads back to the downloading view.
    void SetStatus(OperationStatus value) override {
        _status = value;
        if (value != OperationStatus::Failed) {
            SwitchTo(0, true);
            return;
        }
        if (_errorText) {
            const AddressableHelper::LocalizedMessage message =
                AddressableHelper::GetLocalizedExceptionMessage(_exception);
            if (message.key.has_value()) {
                // A custom text left by an earlier failure is removed before the key is set.
                _errorText->RemoveCustomText();
                _errorText->SetKey(*message.key, message.message, false);
            } else {
                _errorText->SetCustomText(message.message);
            }
        }
        SwitchTo(1, true);
    }

    // Assigning a fresh object empties the view references, so later calls find nothing to draw
    // on. Stage, status and progress are carried over, while the exception and both sizes return
    // to their defaults. The fades are killed first, while the references that identify them still
    // exist.
    void Dispose() {
        for (const auto& view : {_downloadingView, _errorView}) {
            if (view) {
                Engine::Tweens::Kill(view.Get());
            }
        }
        *this = OperationProgressWrapper(_stage, _status, _progress);
    }

private:
    OperationProgressWrapper(OperationStage stage, OperationStatus status, float progress)
        : _status(status)
        , _progress(progress)
        , _stage(stage) {}

    // 0: the downloading view, 1: the error view; faded in over 0.3 s of game time.
    void SwitchTo(int mode, bool animate) {
        // A repeated status leaves a running fade alone instead of restarting it from alpha 0.
        // Both views are needed for a switch; with one missing, the scene stays as it was built.
        if (mode == _mode || !_downloadingView || !_errorView) {
            return;
        }
        _mode = mode;
        _downloadingView->SceneObject()->SetActive(mode == 0);
        _errorView->SceneObject()->SetActive(mode == 1);
        // A fade still running from the previous switch would go on writing its alpha over the
        // value set below.
        Engine::Tweens::Kill(_downloadingView.Get());
        Engine::Tweens::Kill(_errorView.Get());
        Engine::UI::CanvasGroup& shown = mode == 0 ? *_downloadingView : *_errorView;
        if (!animate) {
            shown.SetAlpha(1);
            return;
        }
        shown.SetAlpha(0);
        Engine::UI::UiTweens::Fade(shown, 1, kAnimationSeconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetId(&shown);
    }

    Engine::Ref<Engine::UI::CanvasGroup> _downloadingView;
    Engine::Ref<Engine::UI::CanvasGroup> _errorView;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Engine::UI::UIText> _progressValue;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _errorText;
    // Matches neither view, so the constructor's first SwitchTo(0) is not skipped as a repeat.
    int _mode = -1;
    OperationStatus _status = OperationStatus::None;
    float _progress = 0;
    OperationStage _stage = OperationStage::None;
    std::exception_ptr _exception;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
};

void DownloadingScreen::WaitForDownloadComplete(const std::string& key,
                                                std::function<void(bool)> callback) {
    if (key.empty() || AddressableHelper::IsDownloaded(key)) {
        callback(true);
        return;
    }
    // A player who closes the screen produces a default Result, so the callback then hears false.
    Show(Parameters{key, ""},
         [callback = std::move(callback)](const Result& result) { callback(result.IsDownloaded); });
}

void DownloadingScreen::Awake() {
    for (const auto& button : {_views.backgroundButton, _views.closeButton}) {
        if (button) {
            // The handlers capture a plain this, so their subscriptions are kept as a member of
            // the screen.
            _closeClicks.push_back(button->OnClick.Subscribe([this] { Close(Result{}); }));
        }
    }
}

void DownloadingScreen::OnLoaded(const Parameters& parameters) {
    // Checked before anything is created, so the null checks in Close and OnDestroy still hold
    // after this error.
    if (parameters.Key.empty()) {
        throw Runtime::ArgumentNullException("Key");
    }
    UIScreen::OnLoaded(parameters);
    _cancellationTokenSource = std::make_shared<Runtime::CancellationTokenSource>();
    // The token source and the wrapper must exist before DownloadAsync is called, as it takes the
    // token and reads the wrapper member. Setting progress to 0 replaces whatever percentage the
    // scene was saved with.
    _operationProgressWrapper = std::make_shared<OperationProgressWrapper>(_views);
    _operationProgressWrapper->SetProgress(0);
    Halden::Threading::TaskExtensions::Forget(
        DownloadAsync(parameters.Key, parameters.Tag, _cancellationTokenSource->Token()));
    AnimateIn();
}

// The key and tag are taken by value because the coroutine can still be suspended after the
// caller's parameters are gone.
Runtime::Task<> DownloadingScreen::DownloadAsync(std::string key, std::string tag,
                                                 Runtime::CancellationToken token) {
    // Taken before the wait, while this is certainly alive; afterwards it tells whether the screen
    // still exists.
    const Engine::Ref<DownloadingScreen> self = Engine::Ref<DownloadingScreen>::From(this);
    Runtime::Task<> download = Loomwork::Addressable::AddressableService::Required()->DownloadAsync(
        key, tag, _operationProgressWrapper, AddressableHelper::DefaultInfinityPolicy(), token);
    co_await download;
    token.ThrowIfCancellationRequested();  // the screen is closing already
    if (self) {
        self->Close(Result{true});
    }
}

void DownloadingScreen::AnimateIn() {
    if (_views.shade) {
        // The alpha set in the scene is the target: a shade stored at 0.6 starts at 0 and fades
        // back to 0.6.
        const float alpha = _views.shade->Color().a;
        Engine::Color color = _views.shade->Color();
        color.a = 0;
        _views.shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*_views.shade, alpha, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (auto window = _views.windowCanvasGroup) {
        window->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*window, 1, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        window->Transform().SetLocalScale({0, 0, 0});
        Engine::TransformTweens::Scale(window->Transform(), 1.0f, kAnimationSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void DownloadingScreen::Close(const Result& result) {
    // Lets only the first of several close requests through, such as a click during the closing
    // animation, so a later one cannot replace the result.
    if (State() != Loomwork::UI::ScreenState::Active) {
        return;  // closing already, or not open yet
    }
    ClosingStarted();
    if (_cancellationTokenSource) {
        // Also reached after a successful download, when the awaited work has already ended.
        _cancellationTokenSource->Cancel();
    }
    auto window = _views.windowCanvasGroup;
    // Without a window there is no animation to wait for, so the base closes at once and the shade
    // is not faded either.
    if (!window) {
        UIScreen::Close(result);
        return;
    }
    if (_views.shade) {
        Engine::UI::UiTweens::Fade(*_views.shade, 0, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    Engine::UI::UiTweens::Fade(*window, 0, kAnimationSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(window->Transform(), 0.0f, kAnimationSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<DownloadingScreen>::From(this), result] {
            if (self) {
                // The qualified call goes straight to the base; a plain Close would come back into
                // this override.
                self->UIScreen::Close(result);
            }
        });
}

void DownloadingScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close(Result{});
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Covers a screen destroyed without Close, so its download is cancelled here too. The pointers are
// null when OnLoaded never got that far. The wrapper is disposed because the download shares it
// and may still report.
void DownloadingScreen::OnDestroy() {
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
    }
    if (_operationProgressWrapper) {
        _operationProgressWrapper->Dispose();
    }
    UIScreen::OnDestroy();
}

void WaitForDownloadComplete(const std::string& key, std::function<void(bool)> callback) {
    DownloadingScreen::WaitForDownloadComplete(key, std::move(callback));
}

// The header declares these conversions as compiled elsewhere; this is the one place that provides
// them.
RUNTIME_RECORD_CONVERSIONS(DownloadingScreen::Views)
RUNTIME_RECORD_CONVERSIONS(DownloadingScreen)

void RegisterDownloadingScreenComponentTypes() {
    Engine::ComponentTypes::Register<DownloadingScreen>();
}
