#pragma once

// The badge dot that a button, tab or card shows when something new waits behind it: shown and
// hidden animated or at once, optionally bouncing without end while shown, with an event after
// every change. Its tweens all take the dot's canvas group as their id, so stopping one stops
// the bounce too. A badge starts active and shown, whatever its template looks like.

#include <functional>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class NotificationBadge : public Engine::Behaviour {
public:
    // Switches the badge and its object on or off (nothing when the state is unchanged):
    // animated, a show 0.2 s later or a hide that deactivates the object once started.
    void SetActive(bool active, bool animated);

    // These leave the state and the object's activity as they are.
    // After `delay` (real time) the dot scales and fades in over 0.2 s; the bounce, when asked,
    // starts 0.2 s after the fade began.
    void Show(float delay, bool startBouncingAfter);
    void ShowImmediate(bool startBouncing);
    // Fades and scales out over 0.2 s; `callback` runs once the fade has started.
    void Hide(std::function<void()> callback);
    void HideImmediate();
    // An endless bounce of the badge's own scale (1.1, 1, 0.9, 1 in 0.2 s steps, real time).
    void StartBouncing();

    bool IsVisible() const { return _isActive && _isShowed; }

    Runtime::Event<> OnBadgeStateChanged;

    // Scene configuration: the dot's group, and whether it bounces while shown.
    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup, bool isBouncing) {
        _canvasGroup = std::move(canvasGroup);
        _isBouncing = isBouncing;
    }

    template <class T = NotificationBadge>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &T::_canvasGroup),
                          Field("_isBouncing", &T::_isBouncing)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    bool _isBouncing = false;
    bool _isActive = true;
    bool _isShowed = true;
};

RUNTIME_TYPE_NAME(NotificationBadge, "NotificationBadge")

// The conversions of NotificationBadge's fields compile once, in notification_badge.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NotificationBadge);
ENGINE_COMPONENT_TYPE_ELSEWHERE(NotificationBadge);

}  // namespace Game
