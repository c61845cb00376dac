/*
 * Keeps the HUD entry in step with the live event. Start subscribes to the controller, whose
 * events lead to UpdateState, Hide or a badge refresh. Show checks the level's wish in _isVisible
 * itself and relies on its callers to have asked CanBeShown. Hide fades the canvas and deactivates
 * the object at the end, with _isHiding marking the time between. The canvas is the id under which
 * running tweens are killed before a new show or hide, and the controller is held weakly and
 * locked at each use.
 */
#include "events_ui/game_event_button.h"

#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events/show_game_event_screen_action.h"
#include "events_ui/current_game_events_controller.h"
#include "game/play/elements_action_scheduler.h"
#include "game/play/game_session.h"
#include "hud/notification_badge.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/alerts_service.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

void GameEventButton::Start() {
    _gameEventsController = CurrentGameEventsController();
    const auto controller = _gameEventsController.lock();
    // Without a controller the button still listens to its own click, and UpdateState at the end
    // hides it, because CanBeShown is then false.
    if (controller != nullptr) {
        // The handlers capture a bare this, which holds because their subscriptions live in
        // _subscriptions and OnDestroy clears it.
        const auto update = [this](IGameEventsController&, const std::string&) {
            UpdateState();
        };
        _subscriptions.push_back(controller->EventsUpdated.Subscribe([this] { UpdateState(); }));
        _subscriptions.push_back(controller->EventStarted.Subscribe(update));
        _subscriptions.push_back(controller->EventCompleted.Subscribe(update));
        _subscriptions.push_back(controller->EventUIContentLoaded.Subscribe(update));
        _subscriptions.push_back(controller->EventForceComplete.Subscribe(update));
        _subscriptions.push_back(
            controller->EventRemoved.Subscribe([this](IGameEventsController&, const std::string&) {
                // UpdateState may still find an event to show and call Show, so Hide comes after
                // it to have the last word.
                UpdateState();
                Hide();
            }));
        _subscriptions.push_back(controller->InternetDisabled.Subscribe(
            [this](IGameEventsController&, const std::string&) { Hide(); }));
        _subscriptions.push_back(controller->EventNotificationsStateChanged.Subscribe(
            [this](IGameEventsController&) { UpdateBadge(); }));
        _subscriptions.push_back(controller->PassLevelChanged.Subscribe(
            [this](IGameEventsController&, int) { OnPassLevelChanged(); }));
    }
    if (_button) {
        _subscriptions.push_back(_button->OnClick.Subscribe([this] { OnButtonClicked(); }));
    }
    // Events raised before the subscriptions were made have been missed, so the state is computed
    // once here.
    UpdateState();
}

void GameEventButton::OnDestroy() {
    if (_buttonCanvas) {
        Engine::Tweens::Kill(_buttonCanvas.Get());
    }
    if (_timer) {
        // The timer was also handed to _timerView, so it is disposed explicitly and not just
        // released.
        _timer->Dispose();
        _timer.reset();
    }
    _subscriptions.clear();
}

void GameEventButton::SetActionScheduler(Engine::Ref<ElementsActionScheduler> scheduler) {
    _actionScheduler = std::move(scheduler);
}

void GameEventButton::SetIsVisible(bool isVisible) {
    // The wish is stored even when no event can be shown now; a later UpdateState then brings the
    // button up without another call.
    _isVisible = isVisible;
    if (isVisible) {
        TryShow();
    } else {
        Hide();
    }
}

void GameEventButton::HideImmediate() {
    if (_buttonCanvas) {
        Engine::Tweens::Kill(_buttonCanvas.Get());
        _buttonCanvas->SceneObject()->Transform().SetLocalScale({0, 0, 0});
        _buttonCanvas->SetAlpha(0);
    }
    // With the wish withdrawn, UpdateState cannot show the button again until SetIsVisible(true).
    // The hiding flag is cleared by hand because the fade that would clear it on completion has
    // just been killed.
    _isVisible = false;
    _isHiding = false;
    SetShownState(false);
}

bool GameEventButton::IsShown() const {
    // A button that is fading out still has an active object but already counts as not shown.
    return _button && _button->SceneObject()->ActiveSelf() && !_isHiding;
}

bool GameEventButton::IsBadgeOn() const {
    return _notificationBadge && _notificationBadge->IsVisible();
}

bool GameEventButton::IsEndedShown() const {
    return _eventEndedTransform && _eventEndedTransform->ActiveSelf();
}

// An event with content runs, and it is not one that finishes early now that it is sold out.
bool GameEventButton::CanBeShown() const {
    const auto controller = _gameEventsController.lock();
    // The order of the tests matters: the active event's id is asked for only once an event is
    // known to be active.
    if (controller == nullptr || !controller->IsEventsEnabled() || !controller->IsEventActive()
        || controller->IsContentNotRequired(controller->ActiveEventId())) {
        return false;
    }
    // Selling out alone does not hide the button: with force-complete disabled, a sold-out event
    // keeps its entry.
    return !(controller->IsActiveEventForceCompleteEnabled() && controller->IsTotalyPurchased());
}

void GameEventButton::UpdateState() {
    // Locked for the whole method, so the controller stays alive throughout. It is used unchecked
    // below because CanBeShown has already returned false for a missing one.
    const auto controller = _gameEventsController.lock();
    if (!CanBeShown()) {
        Hide();
        return;
    }
    // Content without a HUD icon leaves the current sprite in place.
    if (const Engine::Ref<GameEventViewContent> content = controller->ActiveEventViewContent();
        content && _icon && content->HudIcon()) {
        _icon->SetSprite(content->HudIcon());
    }
    UpdateBadge();
    const bool ended = controller->IsEventCompleted();
    if (_timerTransform) {
        _timerTransform->SetActive(!ended);
    }
    if (_eventEndedTransform) {
        _eventEndedTransform->SetActive(ended);
    }
    if (!ended && _timerView) {
        // The timer is created and attached once, on the first update that needs it; later updates
        // only start it again.
        if (!_timer) {
            _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
            _timerView->Attach(_timer);
        }
        // The weak pointer keeps the timer from prolonging the controller's life. Once the
        // controller is gone, the remaining time reads as a default TimeSpan.
        _timer->Start([weak = _gameEventsController] {
            const auto events = weak.lock();
            return events ? events->GetEventRemainingTime() : Runtime::TimeSpan();
        });
    }
    Show();
}

void GameEventButton::TryShow() {
    if (CanBeShown()) {
        Show();
    }
}

void GameEventButton::Show() {
    if (!_isVisible || !_button || _button->SceneObject()->ActiveSelf()) {
        return;
    }
    _isHiding = false;
    // The object is activated before the fade is queued or started, so a second Show in the
    // meantime returns at the check above and adds no second action.
    SetShownState(true);
    if (!_buttonCanvas) {
        return;
    }
    Engine::Tweens::Kill(_buttonCanvas.Get());
    if (_actionScheduler) {
        _actionScheduler->AddAction(std::make_shared<CanvasElementShowingAction>(
            _buttonCanvas, kShowOrder, kShowSeconds, 0));
    } else {
        UIAnimationExtensions::ShowCanvasGroup(*_buttonCanvas, 0, kShowSeconds);
    }
}

// The button leaves the HUD once the fade has begun; a show asked for meanwhile is dropped.
void GameEventButton::Hide() {
    if (!_button || !_button->SceneObject()->ActiveSelf() || _isHiding) {
        return;
    }
    // Set before the fade starts, so repeated calls start only one: when an event is removed,
    // UpdateState may hide the button and the Hide right after it returns at once.
    _isHiding = true;
    if (!_buttonCanvas) {
        _isHiding = false;
        SetShownState(false);
        return;
    }
    Engine::Tweens::Kill(_buttonCanvas.Get());
    UIAnimationExtensions::HideCanvasGroup(*_buttonCanvas, 0, kHideSeconds, true, false)
        .OnComplete([self = Engine::Ref<GameEventButton>::From(this)] {
            if (self) {
                self->_isHiding = false;
                self->SetShownState(false);
            }
        });
}

void GameEventButton::SetShownState(bool shown) {
    if (_button) {
        _button->SceneObject()->SetActive(shown);
    }
    if (_layoutElement) {
        _layoutElement->SetEnabled(shown);
    }
}

void GameEventButton::UpdateBadge() {
    const auto controller = _gameEventsController.lock();
    if (!_notificationBadge || controller == nullptr) {
        return;
    }
    _notificationBadge->SetActive(controller->IsActiveEventNotificationActive(), true);
}

void GameEventButton::OnPassLevelChanged() {
    UpdateBadge();
    for (const Engine::Ref<Engine::SceneObject>& element : _passLevelBounceElements) {
        if (element) {
            // Sharing the canvas as id means that the Kill in Show, Hide, HideImmediate or
            // OnDestroy stops these bounces too.
            Loomwork::TweeningExtensions::DOBounceSimple(
                element->Transform(), kPassLevelBounceScale, kPassLevelBounceSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(_buttonCanvas.Get());
        }
    }
}

void GameEventButton::OnButtonClicked() {
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr) {
        return;
    }
    // This is the condition that makes CanBeShown false, but a tap can still arrive before the
    // next update or during the fade-out.
    if (controller->IsActiveEventForceCompleteEnabled() && controller->IsTotalyPurchased()) {
        // Sold out and about to finish early: the screen has nothing left to offer.
        if (const auto content = controller->ActiveEventViewContent();
            content && !content->ForcedCompleteEventAlertKey().empty()) {
            Loomwork::AlertsServiceExtensions::TryShowLocalizedMessage(
                content->ForcedCompleteEventAlertKey(), kForcedCompleteAlertSeconds);
        }
        return;
    }
    // The flag covers the time the action waits in the session's queue, when the screen is not
    // active yet and a second tap would queue it twice.
    if (controller->IsStoreScreenActive() || _showScreenRequested) {
        return;
    }
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    if (!session) {
        return;
    }
    // Set before the action is added, so that a callback run from within AddAction would still
    // leave the flag cleared.
    _showScreenRequested = true;
    session->AddAction(std::make_shared<ShowGameEventScreenAction>(
        _gameEventsController, [self = Engine::Ref<GameEventButton>::From(this)] {
            if (self) {
                self->_showScreenRequested = false;
            }
        }));
}

RUNTIME_RECORD_CONVERSIONS(GameEventButton)
ENGINE_COMPONENT_TYPE(GameEventButton)

}  // namespace Game
