/*
 * Keeps the button in step with the race manager's events. Availability and status changes go to
 * Refresh, which compares CanBeShown with the present state and calls Show or Hide. Notifications
 * arrive in OnNotificationUpdated, which keeps the latest kinds in _status, so that Show can
 * redraw the badge and OnClicked knows which kinds to silence.
 */
#include "regatta/regatta_button.h"

#include <memory>

#include "game/play/game_session.h"
#include "hud/notification_badge.h"
#include "hud/ui_animation_extensions.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_analytics.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "settings/level_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

bool RegattaButton::CanBeShown() const {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    if (!manager || !session || session->Settings().HideRegattaButton()) {
        return false;
    }
    return manager->IsRegattaAvailable();
}

// Reads the button's own flag, not its parents', and stays true during a fade-out, since Hide
// switches the object off only when the fade ends.
bool RegattaButton::IsShown() const {
    return _button && _button->SceneObject()->ActiveSelf();
}

bool RegattaButton::IsBadgeVisible() const {
    return _notificationBadge && _notificationBadge->IsVisible();
}

void RegattaButton::Start() {
    // Left active, the button would count as shown and Refresh would skip Show, and with it the
    // badge's first update.
    if (_button) {
        _button->SceneObject()->SetActive(false);
    }
    SubscribeEvents();
    Refresh();
}

void RegattaButton::OnDestroy() {
    UnsubscribeEvents();
}

void RegattaButton::SubscribeEvents() {
    if (_subscribed) {
        return;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        return;
    }
    // Set only once a manager is found, so a call made too early can be repeated later.
    _subscribed = true;
    manager->Notifications().AddListener(*this);
    _availability = manager->RegattaAvailabilityUpdated.Subscribe([this] { Refresh(); });
    _statusUpdated = manager->RegattaStatusUpdated.Subscribe(
        [this](const std::optional<RegattaStatus>&) { Refresh(); });
    _missionCompleted = manager->MissionCompleted.Subscribe(
        [this](const std::shared_ptr<RegattaMission>&) { ClearTemporallyIgnoredNotifications(); });
    _activeMissionChanged = manager->ActiveMissionChanged.Subscribe(
        [this](const std::shared_ptr<RegattaMission>& mission) {
            // Losing the held mission (null) or getting a running one keeps the silenced kinds.
            if (mission && !mission->IsRunning()) {
                ClearTemporallyIgnoredNotifications();
            }
        });
    if (_button) {
        _clicked = _button->OnClick.Subscribe(this, &RegattaButton::OnClicked);
    }
}

void RegattaButton::UnsubscribeEvents() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    // The manager may already be gone at teardown; the subscriptions below are dropped either way,
    // as their callbacks capture this.
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        manager->Notifications().RemoveListener(*this);
    }
    _availability = {};
    _statusUpdated = {};
    _missionCompleted = {};
    _activeMissionChanged = {};
    _clicked = {};
}

void RegattaButton::Refresh() {
    if (!CanBeShown()) {
        Hide(false);
    } else if (!IsShown()) {
        Show(0);
    }
}

void RegattaButton::Show(float delay) {
    if (!CanBeShown() || !_button) {
        return;
    }
    _button->SceneObject()->SetActive(true);
    // The fade runs only when QueueShow returns false.
    if (!QueueShow(delay) && CanvasGroup()) {
        UIAnimationExtensions::ShowCanvasGroup(*CanvasGroup(), delay, ShowHideDuration(), true,
                                               true);
    }
    OnNotificationUpdated(_status, true);
}

void RegattaButton::Hide(bool immediate) {
    if (!_button || !_button->SceneObject()->ActiveInHierarchy()) {
        return;
    }
    if (immediate || !CanvasGroup()) {
        if (CanvasGroup()) {
            CanvasGroup()->SetAlpha(0);
        }
        _button->SceneObject()->SetActive(false);
        return;
    }
    // The callback holds its own reference and tests it, since the button may be destroyed before
    // the fade ends.
    UIAnimationExtensions::HideCanvasGroup(*CanvasGroup(), 0, ShowHideDuration(), true, true)
        .OnComplete([button = _button] {
            if (button) {
                button->SceneObject()->SetActive(false);
            }
        });
}

void RegattaButton::OnClicked() {
    RegattaAnalytics::TrackHudButtonClicked();
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    // A press that opens no screen is still tracked but silences nothing.
    if (!manager || !manager->TryOpenRegattaScreen()) {
        return;
    }
    for (const RegattaNotificationType kind :
         {RegattaNotificationType::HasMissions, RegattaNotificationType::MissionExpired}) {
        // Only kinds pending now are silenced: pressed with just HasMissions set, a later
        // MissionExpired still lights the badge.
        if (HasAny(_status & kind)) {
            _temporallyIgnoreNotificationType = _temporallyIgnoreNotificationType | kind;
        }
    }
}

void RegattaButton::OnNotificationUpdated(RegattaNotificationType status, bool) {
    // Stored before the badge check, because OnClicked needs it even without a badge.
    _status = status;
    if (!_notificationBadge) {
        return;
    }
    // With HasMissions and MissionExpired pending and HasMissions silenced, MissionExpired alone
    // keeps the badge lit, if the template names it.
    if (HasAny(status & ~_temporallyIgnoreNotificationType & _initialNotificationType)) {
        // Repeated updates must not restart the flare.
        if (!_notificationBadge->IsVisible()) {
            _notificationBadge->ShowImmediate(false);
            if (_flareFx) {
                _flareFx->PlayFx(-1);
            }
        }
        return;
    }
    if (_flareFx) {
        _flareFx->StopFx();
    }
    _notificationBadge->HideImmediate();
}

RUNTIME_RECORD_CONVERSIONS(RegattaButton)
ENGINE_COMPONENT_TYPE(RegattaButton)

}  // namespace Game::Regatta
