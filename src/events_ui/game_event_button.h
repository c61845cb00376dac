#pragma once

// The live event's entry on the island HUD: the event's icon with its countdown (or, once the
// event is ready to complete, its ended state) and its badge; a tap queues the main event
// screen among the island's actions. It shows while the level wants it and an event with
// content runs that is not finished early by selling out; the session hides it at its start.

#include <memory>
#include <tuple>
#include <vector>

#include "game/play/session_event_button.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
class LayoutElement;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Timer

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventsController;
class NotificationBadge;

class GameEventButton final : public SessionEventButton {
public:
    static constexpr int kShowOrder = 5;
    static constexpr float kShowSeconds = 0.15f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kPassLevelBounceScale = 1.2f;
    static constexpr float kPassLevelBounceSeconds = 0.33f;
    static constexpr float kForcedCompleteAlertSeconds = 0.8f;

    void HideImmediate() override;
    void SetActionScheduler(Engine::Ref<ElementsActionScheduler> scheduler) override;
    void SetIsVisible(bool isVisible) override;

    // Recomputes the icon, badge, countdown or ended state, and shows or hides.
    void UpdateState();

    bool IsShown() const;
    bool IsBadgeOn() const;
    bool IsEndedShown() const;

    bool IsScreenRequested() const { return _showScreenRequested; }

    const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& TimerView() const {
        return _timerView;
    }

    template <class Self = GameEventButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_button", &Self::_button),
                          Field("_layoutElement", &Self::_layoutElement),
                          Field("_timerView", &Self::_timerView),
                          Field("_timerTransform", &Self::_timerTransform),
                          Field("_eventEndedTransform", &Self::_eventEndedTransform),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_passLevelBounceElements", &Self::_passLevelBounceElements),
                          Field("_buttonCanvas", &Self::_buttonCanvas)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool CanBeShown() const;
    void TryShow();
    void Show();
    void Hide();
    void UpdateBadge();
    void OnPassLevelChanged();
    void OnButtonClicked();
    void SetShownState(bool shown);

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _timerTransform;
    Engine::Ref<Engine::SceneObject> _eventEndedTransform;
    Engine::Ref<NotificationBadge> _notificationBadge;
    std::vector<Engine::Ref<Engine::SceneObject>> _passLevelBounceElements;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonCanvas;

    // The manager owns the controller; the button only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    Engine::Ref<ElementsActionScheduler> _actionScheduler;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    bool _isVisible = false;
    bool _isHiding = false;
    bool _showScreenRequested = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventButton, "Game.GameEventButton");

// The conversions of GameEventButton's fields compile once, in game_event_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventButton);

}  // namespace Game
