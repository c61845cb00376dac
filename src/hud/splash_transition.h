#pragma once

// The game HUD's full-screen curtain over island changes: it fades in, in one of its view
// styles, and fades out again, on unscaled time, so it works while the game is paused. Showing
// while visible and hiding while hidden complete at once. While visible it is the progress sink
// of content operations: a download shows its progress bar with the percentage; another stage
// hides it. The loading indicator, the error line and the hint texts are still to come.

#include <cstdint>
#include <exception>
#include <functional>

#include "content/service/operation_types.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SplashTransition : public Engine::Behaviour,
                         public Loomwork::Addressable::IOperationProgress {
public:
    using OperationStage = Loomwork::Addressable::OperationStage;
    using OperationStatus = Loomwork::Addressable::OperationStatus;

    enum class ViewStyle {
        None = -1,
        Default = 0,
        Raid = 1,
        Clans = 2,
    };

    static constexpr float DefaultDuration = 0.2f;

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

    // Scene configuration: the progress part (its group, the filled bar and the percentage).
    void SetProgressPart(Engine::Ref<Engine::UI::CanvasGroup> group,
                         Engine::Ref<Engine::UI::Image> bar,
                         Engine::Ref<Engine::UI::UIText> percent);

    // The progress sink. A stage is taken only while visible and when it changes: Downloading
    // shows the progress bar, any other hides it. The stage is kept across showing and hiding.
    OperationStage Stage() const override { return _stage; }

    void SetStage(OperationStage value) override;

    OperationStatus Status() const override { return _status; }

    void SetStatus(OperationStatus value) override { _status = value; }

    // Always none: a failure is shown, not kept.
    std::exception_ptr Exception() const override { return nullptr; }

    void SetException(std::exception_ptr /*value*/) override {}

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

protected:
    // Starts hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    void Run(Engine::Sequence sequence);

    float Fade() const { return _rootCanvasGroup ? _rootCanvasGroup->Alpha() : 0.0f; }

    void SetFade(float value);
    Runtime::Task<> Wait(Runtime::CancellationToken cancellation);

    void ShowProgressBar();
    void HideProgressBar(bool animated);
    // The bar empty and the text "0%" (as written, not in the percentage format).
    void ResetProgress();

    Engine::Ref<Engine::UI::CanvasGroup> _rootCanvasGroup;
    float _fadeDuration = 0.5f;
    bool _visible = false;
    ViewStyle _style = ViewStyle::Default;
    Engine::Sequence _sequence;

    Engine::Ref<Engine::UI::CanvasGroup> _progressCanvasGroup;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Engine::UI::UIText> _progressPercent;
    bool _progressVisible = false;
    OperationStage _stage = OperationStage::None;
    OperationStatus _status = OperationStatus::None;
    float _progressValue = -1;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
};

RUNTIME_TYPE_NAME(SplashTransition, "Sunmeadow.SplashTransition")

}  // namespace Game
