/*
 * Runs the choice between two saves, from ordering them to handing over the answer.
 * SaveSelectionScreen sorts the saves into later and earlier, fills the previews and waits for a
 * press; the earlier one goes through SaveSelectionWarningScreen first. Both screens open and
 * close through SaveChoiceWindow, which keeps input off during the animations and lets a closing
 * start only once. The answer is given after the closing animation and before the framework's
 * close, so the OnDestroy that follows finds nothing left to answer.
 */
#include "meta_screens/settings/save_selection_screens.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/liveops/nakama_client_helper.h"
#include "hud/tutorial_controller.h"
#include "meta_screens/settings/panel_tweens.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// Does nothing when there is no tutorial controller.
void SetTutorialVisible(bool visible) {
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->SetVisible(visible);
    }
}

nlohmann::json Tracking(const SavePreviewData& save) {
    // A braced list of pairs that start with a string becomes a JSON object, so level 4 gives
    // {"level":4}.
    return {{"level", save.IslandLevel}};
}

// The player's account on the game server; none without a client or an account.
std::optional<std::string> UserId() {
    const auto client = NakamaClientHelper::ServicesClient();
    return client && client->HasAccount() ? std::optional(client->Account()->UserId())
                                          : std::nullopt;
}

// The selection's analytics document, with the choice once it is made (`selected`).
std::string TrackingText(const std::optional<std::string>& userId, const SavePreviewData& local,
                         const SavePreviewData& cloud, const char* selected) {
    nlohmann::json tracking = {
        {"user_id", userId ? nlohmann::json(*userId) : nlohmann::json(nullptr)},
        {"local_save", Tracking(local)},
        {"cloud_save", Tracking(cloud)}};
    // The shown event passes null and has no "selected" key at all; the closed event passes
    // "cloud" or "local".
    if (selected != nullptr) {
        tracking["selected"] = selected;
    }
    return tracking.dump();
}

}  // namespace

void SavePreview::Initialize(const SavePreviewData& data) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    if (_levelText) {
        // Until the localization service is ready the bare number is shown, so the preview is
        // never left without a level.
        _levelText->SetText(service && service->IsReady()
                                ? service->GetLocalizedString("lv_key", data.IslandLevel)
                                : std::to_string(data.IslandLevel));
    }
    // The invariant form "MM/dd/yyyy HH:mm:ss": its date, and its hours and minutes.
    const std::string at = data.SaveTime.ToLocalTime().ToString();
    // The cuts rely on fixed positions: "01/01/2027 12:00:00" gives "01/01/2027" from its first 10
    // characters and "12:00" from the 5 that start at position 11.
    if (_dateText) {
        _dateText->SetText(at.substr(0, 10));
    }
    if (_timeText) {
        _timeText->SetText(at.substr(11, 5));
    }
}

RUNTIME_RECORD_CONVERSIONS(SavePreview)
ENGINE_COMPONENT_TYPE(SavePreview)

namespace {

// A null group gives a null rect, which makes the panel animations call their callback at once.
Engine::Ref<Engine::UI::RectTransform> RectOf(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    return group ? group->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                 : Engine::Ref<Engine::UI::RectTransform>();
}

}  // namespace

template <class TScreen, class TInput>
void SaveChoiceWindow<TScreen, TInput>::Open(int order, float distance) {
    // Input stays off until the panel is up. The callback holds a Ref and tests it, since the
    // screen can be gone by then, and a screen that has begun to close must not get its input
    // back.
    this->SetInteractable(false);
    this->SetOrder(order);
    this->SetPlaneDistance(distance);
    AnimatePanelIn(this, Shade(), Root(), RectOf(Root()),
                   [self = Engine::Ref<SaveChoiceWindow>::From(this)] {
                       if (self && !self->IsClosing()) {
                           self->SetInteractable(true);
                       }
                   });
}

template <class TScreen, class TInput>
void SaveChoiceWindow<TScreen, TInput>::CloseAnimated(bool result, std::function<void()> done) {
    // Only an active screen that is not yet closing gets past this line. A later call is dropped
    // together with its result and its `done`, so a double press cannot answer twice.
    if (this->State() != Loomwork::UI::ScreenState::Active || !this->BeginClosing()) {
        return;
    }
    this->SetInteractable(false);
    this->ClosingStarted();
    AnimatePanelOut(
        this, Shade(), Root(), RectOf(Root()),
        [self = Engine::Ref<SaveChoiceWindow>::From(this), result, done = std::move(done)] {
            if (!self) {
                return;
            }
            if (done) {
                done();
            }
            // The base's Close is named explicitly because the screens override Close to call
            // CloseAnimated, and a virtual call would lead back here. It comes after `done`, which
            // still needs the screen's data.
            self->Base::Close(result);
        });
}

template <class TScreen, class TInput>
void SaveChoiceWindow<TScreen, TInput>::OnDestroy() {
    // The tweens were started with this screen as their id, so this ends those still running
    // before the screen goes away.
    Engine::Tweens::Kill(this);
    Base::OnDestroy();
}

// The template's members are defined in this source file, so each screen built on it needs its own
// instantiation here to link.
template class SaveChoiceWindow<SaveSelectionScreen, SaveSelectionInput>;
template class SaveChoiceWindow<SaveSelectionWarningScreen, Loomwork::UI::UntypedScreenValue>;

// The level decides first and the time counts only between equal levels: a local level 4 from
// 12:00 against a cloud level 3 from 13:30 gives -1.
int SaveSelectionScreen::CompareSaves(const SavePreviewData& local, const SavePreviewData& cloud) {
    if (cloud.IslandLevel != local.IslandLevel) {
        return cloud.IslandLevel < local.IslandLevel ? -1 : 1;
    }
    if (local.SaveTime > cloud.SaveTime) {
        return -1;
    }
    return local.SaveTime < cloud.SaveTime ? 1 : 0;
}

void SaveSelectionScreen::OnLoaded(const SaveSelectionInput& input) {
    _onChosen = input.OnChosen;
    SetTutorialVisible(false);
    // A full tie compares as 0, which is not below 0, so the cloud save becomes the later one.
    _localLater = CompareSaves(input.LocalSave, input.CloudSave) < 0;
    _laterSave = _localLater ? input.LocalSave : input.CloudSave;
    _earlierSave = _localLater ? input.CloudSave : input.LocalSave;
    if (_earlierPreview) {
        _earlierPreview->Initialize(_earlierSave);
    }
    if (_laterPreview) {
        _laterPreview->Initialize(_laterSave);
    }
    if (_laterButton) {
        _later = _laterButton->OnClick.Subscribe([this] { Close(_laterSave.IsCloud); });
    }
    if (_earlierButton) {
        _earlier = _earlierButton->OnClick.Subscribe([this] { ChooseEarlier(); });
    }
    UIScreen::OnLoaded(input);
    Open(SortingOrder, Distance);
    // The account is kept for the closed event, so both events name the same user even if the
    // account changes in between.
    _trackedUserId = UserId();
    AnalyticsHelper::TrackCloudSaveSelectionShown(
        TrackingText(_trackedUserId, input.LocalSave, input.CloudSave, nullptr));
}

void SaveSelectionScreen::ChooseEarlier() {
    // `_warningOpen` keeps a second press from opening another warning. It is cleared when the
    // warning reports back, so after a decline the player can choose again.
    if (_warningOpen || IsClosing()) {
        return;
    }
    _warningOpen = true;
    SaveSelectionWarningScreen::Show(
        [self = Engine::Ref<SaveSelectionScreen>::From(this)](const bool& accepted) {
            if (!self) {
                return;
            }
            self->_warningOpen = false;
            if (accepted) {
                self->Close(self->_earlierSave.IsCloud);
            }
        });
}

void SaveSelectionScreen::Close(const bool& cloud) {
    // `cloud` is a reference to the caller's value, so the lambda takes a copy that lasts until
    // the animation ends.
    CloseAnimated(cloud, [self = Engine::Ref<SaveSelectionScreen>::From(this), cloud] {
        if (!self) {
            return;
        }
        SetTutorialVisible(true);
        // Turns later and earlier back into local and cloud, the order the analytics text expects.
        const SavePreviewData& local = self->_localLater ? self->_laterSave : self->_earlierSave;
        const SavePreviewData& cloudSave =
            self->_localLater ? self->_earlierSave : self->_laterSave;
        AnalyticsHelper::TrackCloudSaveSelectionClosed(
            TrackingText(self->_trackedUserId, local, cloudSave, cloud ? "cloud" : "local"));
        self->Answer(cloud);
    });
}

void SaveSelectionScreen::Answer(bool cloud) {
    // The callback is moved out before it is called, so a second Answer, even one made from inside
    // the callback, finds it empty and does nothing.
    if (std::function<void(bool)> chosen = std::exchange(_onChosen, {})) {
        chosen(cloud);
    }
}

void SaveSelectionScreen::Dismiss() {
    // Cleared first, so that the Answer(false) in OnDestroy has nobody to call. This also silences
    // a closing that is already under way, which then runs to its end by itself.
    _onChosen = {};
    if (State() == Loomwork::UI::ScreenState::Active && !IsClosing()) {
        SetTutorialVisible(true);
        // Goes straight to the framework's close, past this class's animated Close.
        UIScreen::Close(false);
    }
}

void SaveSelectionScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void SaveSelectionScreen::OnDestroy() {
    _earlier.Reset();
    _later.Reset();
    // Destroyed without a choice: the device's save stays.
    Answer(false);
    SaveChoiceWindow::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(SaveSelectionScreen)
ENGINE_COMPONENT_TYPE(SaveSelectionScreen)

void SaveSelectionWarningScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    if (_acceptButton) {
        _accept = _acceptButton->OnClick.Subscribe([this] { Close(true); });
    }
    if (_declineButton) {
        _decline = _declineButton->OnClick.Subscribe([this] { Close(false); });
    }
    UIScreen::OnLoaded(input);
    Open(SortingOrder, Distance);
}

void SaveSelectionWarningScreen::Close(const bool& accepted) {
    // Needs no `done`: the result travels through the framework's close to the callback that
    // ChooseEarlier gave to Show.
    CloseAnimated(accepted, {});
}

void SaveSelectionWarningScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    // Takes the same path as the decline button, so it has no effect once the warning is closing.
    Close(false);
}

RUNTIME_RECORD_CONVERSIONS(SaveSelectionWarningScreen)
ENGINE_COMPONENT_TYPE(SaveSelectionWarningScreen)

}  // namespace Game
