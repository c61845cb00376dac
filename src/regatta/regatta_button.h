#pragma once

// The island HUD's race button: shown while the race is available and the level shows it, it
// opens the race screen. Its badge, with the flare sweeping over the button, lights for the
// notification kinds the template names, except those the player was already led to by a press
// (missions waiting, an expired mission), until a mission is completed or a held mission stops.

#include <tuple>

#include "hud/game/hud_button_base.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_notifications.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class NotificationBadge;
class UIFlareFx;
}  // namespace Game

namespace Game::Regatta {

class RegattaButton final : public HudButtonBase, public IRegattaNotificationListener {
public:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Hide(bool immediate) override;
    [[nodiscard]] bool CanBeShown() const override;
    void Show(float delay) override;

    void OnNotificationUpdated(RegattaNotificationType status, bool hasConnection) override;

    void ClearTemporallyIgnoredNotifications() {
        _temporallyIgnoreNotificationType = RegattaNotificationType::None;
    }

    bool IsShown() const;
    bool IsBadgeVisible() const;

    template <class Self = RegattaButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            HudButtonBase::Fields<Self>(),
            std::tuple{Field("_button", &Self::_button), Field("_flareFx", &Self::_flareFx),
                       Field("_notificationBadge", &Self::_notificationBadge),
                       Field("_initialNotificationType", &Self::_initialNotificationType)});
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnClicked();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<UIFlareFx> _flareFx;
    Engine::Ref<NotificationBadge> _notificationBadge;
    RegattaNotificationType _initialNotificationType = RegattaNotificationType::All;
    RegattaNotificationType _temporallyIgnoreNotificationType = RegattaNotificationType::None;
    RegattaNotificationType _status = RegattaNotificationType::None;
    bool _subscribed = false;
    Runtime::ScopedSubscription _availability;
    Runtime::ScopedSubscription _statusUpdated;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _activeMissionChanged;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(RegattaButton, "Game.Regatta.RegattaButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaButton);

}  // namespace Game::Regatta
