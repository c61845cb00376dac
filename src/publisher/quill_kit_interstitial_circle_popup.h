#pragma once

// The countdown that can precede an interstitial: a popup with the remaining whole seconds and a
// circle that empties, after which the interstitial of its placement is shown. One instance per
// process (GetInstance: the active scene's, else a copy of the SDK assets' template), kept across
// scene loads. At most one countdown runs: a further request only reports itself
// ("qk_interstitial_popup_skip") and its callback is dropped. The countdown runs on unscaled
// time, and the time the application spends paused is not counted.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

class QuillKitInterstitialCirclePopup final : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "[QuillKitInterstitialCirclePopup]";
    static constexpr const char* kShowEvent = "qk_interstitial_popup_show";
    static constexpr const char* kSkipEvent = "qk_interstitial_popup_skip";
    static constexpr const char* kHideEvent = "qk_interstitial_popup_hide";

    // The instance; none when the active scene has none and the template cannot be made.
    static Engine::Ref<QuillKitInterstitialCirclePopup> GetInstance();

    // A countdown of `countdown` seconds (0 or less: the remote "qk_interstitial_popup_delay")
    // before the interstitial of `place`, whose close then calls `onInterstitialClosed`.
    static void ShowPopup(const std::string& place, std::function<void()> onInterstitialClosed,
                          int countdown);

    // Ends the countdown and reports `eventName`; without `force` the interstitial is shown now
    // (its callback comes only when it shows), with it the callback is called at once.
    void HidePopUp(const std::string& eventName, bool force, const std::string& rewardPlace);

    bool IsShowing() const { return _isShowing; }

    const Engine::Ref<Engine::UI::UIText>& TimerText() const { return _timerText; }

    const Engine::Ref<Engine::UI::Image>& ProgressBar() const { return _progressBar; }

    template <class Self = QuillKitInterstitialCirclePopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("timerText", &Self::_timerText),
                          Field("progressBar", &Self::_progressBar)};
    }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ShowWithCountdown(int countdown);
    void ShowProgress();

    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::UI::Image> _progressBar;
    float _remainingTime = 0;
    float _duration = 0;
    bool _isShowing = false;
    bool _isPaused = false;
    bool _shouldSkipUpdate = false;
    std::function<void()> _interstitialCloseCallback;
};

RUNTIME_TYPE_NAME(QuillKitInterstitialCirclePopup, "QuillKit.QuillKitInterstitialCirclePopup")

}  // namespace QuillKitInternal
