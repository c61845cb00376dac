/*
 * Runs the countdown from request to interstitial. ShowPopup finds or makes the popup, stores the
 * callback and the placement, and arms the timer; Update then takes time off it frame by frame
 * and, at zero, calls HidePopUp, which passes the placement and the callback on to AdsManager. The
 * instance and the placement live in one process-wide state, the timer and the callback in the
 * component. The placement has to be stored before the countdown starts, because the show event
 * reads it from the shared state.
 */
#include "publisher/quill_kit_interstitial_circle_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "publisher/ads_manager.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_assets.h"

namespace QuillKitInternal {

namespace {

struct PopupState {
    Engine::Ref<QuillKitInterstitialCirclePopup> instance;
    // The placement of the running countdown.
    std::string place;
};

PopupState& CurrentPopup() {
    static PopupState state;
    return state;
}

// The state is a function-local static that would outlive a process reset, so the reset assigns a
// fresh one, dropping the instance and the placement.
RUNTIME_PROCESS_RESET(Game, [] { CurrentPopup() = PopupState(); });

Engine::Ref<QuillKitInterstitialCirclePopup> FindInActiveScene() {
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        if (auto popup = root->GetComponent<QuillKitInterstitialCirclePopup>()) {
            return popup;
        }
    }
    return {};
}

Engine::Ref<QuillKitInterstitialCirclePopup> CreateFromTemplate() {
    const Engine::Ref<QuillKitAssets> assets = QuillKitAssets::Instance();
    if (!assets || assets->InterstitialCirclePopup().empty()) {
        Runtime::Console::LogWarning("[QuillKitInterstitialCirclePopup] No popup template in "
                                     + std::string(QuillKitAssets::kResourceName) + ".");
        return {};
    }
    // A failure to load or copy the template is reported as an event and turned into an empty
    // reference, so callers handle it just like a missing template.
    try {
        const Engine::Ref<Engine::SceneObject> copy =
            Engine::Prefab::Load(assets->InterstitialCirclePopup())->Instantiate();
        return copy->GetComponent<QuillKitInterstitialCirclePopup>();
    } catch (...) {
        QuillKit::TrackInternalException("[QuillKitInterstitialCirclePopup] "
                                         + Runtime::ExceptionMessage(std::current_exception()));
        return {};
    }
}

// Whole seconds left, rounded up.
std::string SecondsText(float remaining) {
    // With 1.5 seconds left the text is "2" and with 0.5 it is "1"; "0" appears when nothing is
    // left.
    return std::to_string(static_cast<long long>(std::ceil(remaining)));
}

}  // namespace

Engine::Ref<QuillKitInterstitialCirclePopup> QuillKitInterstitialCirclePopup::GetInstance() {
    PopupState& state = CurrentPopup();
    // Searching and copying happen while no instance is stored. A failed attempt stores nothing,
    // so the next call tries again.
    if (state.instance) {
        return state.instance;
    }
    Engine::Ref<QuillKitInterstitialCirclePopup> popup = FindInActiveScene();
    if (!popup) {
        popup = CreateFromTemplate();
    }
    if (!popup) {
        return {};
    }
    const Engine::Ref<Engine::SceneObject> object = popup->SceneObject();
    if (auto canvas = object->GetComponent<Engine::UI::Canvas>()) {
        // Applied to a popup found in the scene as well as to a copy, so the configured order
        // replaces the one the object came with.
        canvas->SetSortingOrder(QuillKit::config().canvasSortingOrder);
    }
    Engine::Object::DontDestroyOnLoad(object.Get());
    object->SetName(kObjectName);
    state.instance = popup;
    return popup;
}

void QuillKitInterstitialCirclePopup::ShowPopup(const std::string& place,
                                                std::function<void()> onInterstitialClosed,
                                                int countdown) {
    const Engine::Ref<QuillKitInterstitialCirclePopup> popup = GetInstance();
    if (!popup) {
        return;
    }
    // This check comes before the two assignments below, so a refused request cannot overwrite the
    // callback or placement of the running countdown. The event carries the refused placement
    // first and the running one second.
    if (popup->_isShowing) {
        QuillKit::trackEvent(kSkipEvent, 0, 0, place, CurrentPopup().place);
        return;
    }
    popup->_interstitialCloseCallback = std::move(onInterstitialClosed);
    CurrentPopup().place = place;
    popup->ShowWithCountdown(countdown);
}

void QuillKitInterstitialCirclePopup::ShowWithCountdown(int countdown) {
    // A request of 3 runs 3 seconds; a request of 0 or -1 takes the remote delay instead.
    const int seconds = countdown > 0
                            ? countdown
                            : QuillKit::remoteConfig().AdsSetting("qk_interstitial_popup_delay", 0);
    _duration = static_cast<float>(seconds);
    _remainingTime = _duration;
    if (_timerText) {
        _timerText->SetText(SecondsText(_remainingTime));
    }
    // Reports the requested length, not the effective one: a request of 0 with a remote delay of 2
    // runs 2 seconds and reports 0.
    QuillKit::trackEvent(kShowEvent, 0, countdown > 0 ? countdown : 0, CurrentPopup().place, "");
    SceneObject()->SetActive(true);
    _isShowing = true;
    // A skip left over from an earlier countdown would cost this one its first frame.
    _shouldSkipUpdate = false;
}

void QuillKitInterstitialCirclePopup::Update() {
    if (!_isShowing || _isPaused) {
        return;
    }
    if (_shouldSkipUpdate) {
        _shouldSkipUpdate = false;
        return;
    }
    _remainingTime -= Engine::Time::UnscaledDeltaTime();
    // A countdown of no length (a remote delay of 0 or less) ends on its first frame.
    if (!(_remainingTime > 0) || !(_duration > 0)) {
        // A frame usually overshoots: 0.5 seconds left minus a frame of 2 gives -1.5, which would
        // be shown as "-1" without this.
        _remainingTime = 0;
        _isShowing = false;
        // Brings the circle and the text to zero before HidePopUp deactivates the object.
        ShowProgress();
        HidePopUp(kHideEvent, false, "");
        return;
    }
    ShowProgress();
}

void QuillKitInterstitialCirclePopup::ShowProgress() {
    if (_progressBar) {
        // With 1.5 of 3 seconds left the circle is at 0.5. A duration of 0 would divide by zero,
        // so it gives an empty circle.
        _progressBar->SetFillAmount(_duration > 0 ? std::max(_remainingTime, 0.0f) / _duration
                                                  : 0.0f);
    }
    if (_timerText) {
        _timerText->SetText(SecondsText(_remainingTime));
    }
}

void QuillKitInterstitialCirclePopup::HidePopUp(const std::string& eventName, bool force,
                                                const std::string& rewardPlace) {
    SceneObject()->SetActive(false);
    _isShowing = false;
    // A copy, because code run further down may start the next countdown and overwrite the shared
    // placement.
    const std::string place = CurrentPopup().place;
    QuillKit::trackEvent(eventName, 0, 0, place,
                         rewardPlace.empty() ? "" : "rewarded_placement: " + rewardPlace);
    // The callback leaves the member before it runs, so a callback that requests a new popup can
    // store its successor without having it wiped afterwards. The explicit null is needed since a
    // moved-from std::function has an unspecified content.
    std::function<void()> callback = std::move(_interstitialCloseCallback);
    _interstitialCloseCallback = nullptr;
    if (force) {
        if (callback) {
            callback();
        }
        return;
    }
    static_cast<void>(AdsManager::ShowInterstitial(place, std::move(callback)));
}

void QuillKitInterstitialCirclePopup::OnApplicationPause(bool paused) {
    if (!_isShowing) {
        return;
    }
    _isPaused = paused;
    if (!paused) {
        // The first frame after a resume can carry the whole pause in its delta time, so Update
        // discards that one frame.
        _shouldSkipUpdate = true;
    }
}

void QuillKitInterstitialCirclePopup::OnDestroy() {
    // Another copy of the popup may be destroyed while the registered one lives on, so just the
    // registered one clears the entry.
    if (CurrentPopup().instance.Get() == this) {
        CurrentPopup().instance = {};
    }
}

}  // namespace QuillKitInternal
