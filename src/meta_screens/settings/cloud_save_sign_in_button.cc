/*
 * Switches the cloud save on or off from one button and keeps the button's text and info button in
 * step with the save. A press sets _requesting and raises the overlay; turning off finishes in the
 * same call, while signing in continues in a coroutine. Both paths end in HideOverlay, which
 * releases _requesting once the overlay is down. The info popup runs separately, driven by two
 * flags and by tweens that use this object as their id.
 */
#include "meta_screens/settings/cloud_save_sign_in_button.h"

#include <exception>

#include "extensions/core/engine_classes_extensions.h"
#include "game/liveops/cloud_saves_helper.h"
#include "host/app_host/hosted_service.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/overlay_loading_controller.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kInfoGrowSeconds = 0.3f;
constexpr float kInfoShrinkSeconds = 0.2f;

// Read from the save on every call rather than cached; without a save area it counts as not
// activated.
bool IsActivated() {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    return save && save->IsCloudSaveActivated();
}

}  // namespace

void CloudSaveSignInButton::Init() {
    if (_button) {
        _pressed = _button->OnClick.Subscribe([this] { OnPressed(); });
    }
    using Tarn::Extensions::EngineClassesExtensions;
    EngineClassesExtensions::SetActiveIfPresent(_gameCenterIcon, false);
    EngineClassesExtensions::SetActiveIfPresent(_playServicesIcon, true);
    if (_loginInfoPopup) {
        _loginInfoPopup->SceneObject()->SetActive(false);
    }
    if (_loginInfoButton) {
        _loginInfoButton->SceneObject()->SetActive(_showLoginInfoButton);
        _infoPressed = _loginInfoButton->OnClick.Subscribe([this] { OnInfoPressed(); });
    }
    if (const auto& service = Loomwork::Localization::LocalizationService::SharedInstance()) {
        // A language change sets the text key again through ApplyState, with the activation state
        // read at that moment.
        _cultureChanged =
            service->ChangedCurrentCulture().Subscribe([this] { ApplyState(IsActivated()); });
    }
    ApplyState(IsActivated());
}

// Takes the state as an argument, so callers can pass the outcome they already know. The info
// button shows only while signed out, and is left alone when _showLoginInfoButton is off.
void CloudSaveSignInButton::ApplyState(bool authenticated) {
    if (_changeText && _text) {
        _text->SetKey(authenticated ? SignOutKey : SignInKey, true);
    }
    if (_showLoginInfoButton && _loginInfoButton) {
        _loginInfoButton->SceneObject()->SetActive(!authenticated);
    }
}

void CloudSaveSignInButton::OnPressed() {
    // A request that runs keeps its overlay up; another press would start a second one.
    if (_requesting) {
        return;
    }
    // Stays set until the callback in HideOverlay clears it, so every path from here has to reach
    // HideOverlay or the button stops responding.
    _requesting = true;
    if (_loadingOverlay) {
        _loadingOverlay->Activate();
    }
    if (IsActivated()) {
        CloudSavesHelper::DisableCloudSaves(CloudSaveEnableTrigger::Manual);
        // Without an overlay this clears _requesting and raises OverlayClosed at once, ahead of
        // the status event below.
        HideOverlay();
        CloudSavesStatusChanged.Raise(false);
        ApplyState(false);
        return;
    }
    Halden::Threading::TaskExtensions::Forget(SignInAsync());
}

Runtime::Task<> CloudSaveSignInButton::SignInAsync() {
    // Taken before the first suspension: the button can be destroyed while the request runs, and
    // `this` alone could not tell.
    const auto self = Engine::Ref<CloudSaveSignInButton>::From(this);
    bool signedIn = false;
    try {
        auto enabling = CloudSavesHelper::EnableCloudSavesAsync(CloudSaveEnableTrigger::Manual, {});
        signedIn = co_await enabling;
    } catch (...) {
        // A faulted sign-in counts as a failed one.
        signedIn = false;
    }
    // No member may be touched after the await until this check has passed.
    if (!self) {
        co_return;
    }
    // Comes before the result is examined, so a failure also takes the overlay down and lets the
    // player try again.
    HideOverlay();
    if (!signedIn) {
        if (const auto alerts = Halden::Ioc::HostedService<Loomwork::IAlertsService>()) {
            static_cast<void>(Loomwork::AlertsServiceExtensions::ShowHint(
                *alerts, "Failed to authenticate.", "auth_failed_key", 1.0f));
        }
        co_return;
    }
    CloudSavesStatusChanged.Raise(true);
    ApplyState(true);
}

void CloudSaveSignInButton::HideOverlay() {
    // The single place where a request ends. The overlay may finish after the button is destroyed,
    // so the callback goes through a Ref.
    auto done = [self = Engine::Ref<CloudSaveSignInButton>::From(this)] {
        if (self) {
            self->_requesting = false;
            self->OverlayClosed.Raise();
        }
    };
    if (!_loadingOverlay) {
        done();
        return;
    }
    Halden::Threading::TaskExtensions::Forget(_loadingOverlay->Deactivate(std::move(done)));
}

void CloudSaveSignInButton::OnInfoPressed() {
    if (!_loginInfoPopup) {
        return;
    }
    Engine::Transform& popup = _loginInfoPopup->Transform();
    // Neither flag set means hidden, only _isHintActive means growing, and both mean fully shown
    // or shrinking. A press during growth matches no branch.
    if (!_isHintActive) {
        _isHintActive = true;
        popup.SetLocalScale({0, 0, 0});
        _loginInfoPopup->SceneObject()->SetActive(true);
        Engine::TransformTweens::Scale(popup, 1.0f, kInfoGrowSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetId(this)
            .OnComplete([self = Engine::Ref<CloudSaveSignInButton>::From(this)] {
                if (self) {
                    self->_isHintWaiting = true;
                    self->StartInfoHide();
                }
            });
    } else if (_isHintWaiting) {
        // Drops the pending hide before a new one is queued. The press may land in the middle of
        // the shrink, so full scale is restored first.
        Engine::Tweens::Kill(this);
        popup.SetLocalScale({1, 1, 1});
        StartInfoHide();
    }
}

void CloudSaveSignInButton::StartInfoHide() {
    // The delay is the time the popup stays readable: 3 s at full size, then 0.2 s of shrinking,
    // so it is gone 3.2 s after this call.
    Engine::TransformTweens::Scale(_loginInfoPopup->Transform(), 0.0f, kInfoShrinkSeconds)
        .SetEase(Engine::Ease::InBack)
        .SetDelay(InfoSeconds)
        .SetId(this)
        .OnComplete([self = Engine::Ref<CloudSaveSignInButton>::From(this)] {
            if (self) {
                // Both flags are cleared only after the popup is inactive, which lets the next
                // press start again from the growing step.
                self->_loginInfoPopup->SceneObject()->SetActive(false);
                self->_isHintActive = false;
                self->_isHintWaiting = false;
            }
        });
}

void CloudSaveSignInButton::OnDestroy() {
    // Stops the popup's grow and hide tweens, which share this id.
    Engine::Tweens::Kill(this);
    _pressed.Reset();
    _infoPressed.Reset();
    _cultureChanged.Reset();
}

RUNTIME_RECORD_CONVERSIONS(CloudSaveSignInButton)
ENGINE_COMPONENT_TYPE(CloudSaveSignInButton)

}  // namespace Game
