#pragma once

// A race screen tab's badge: shown at once while the race's attention flags share a bit with the
// flags the tab is set up for, hidden at once otherwise. It listens while enabled.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_notifications.h"

namespace Game {
class NotificationBadge;
}

namespace Game::Regatta {

class RegattaTabNotification final : public Engine::Behaviour, public IRegattaNotificationListener {
public:
    void OnNotificationUpdated(RegattaNotificationType status, bool hasConnection) override;

    [[nodiscard]] RegattaNotificationType SupportedTypes() const {
        return _supportNotificationType;
    }

    const Engine::Ref<NotificationBadge>& Badge() const { return _notificationBadge; }

    template <class Self = RegattaTabNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_supportNotificationType", &Self::_supportNotificationType),
                          Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RegattaNotificationType _supportNotificationType = RegattaNotificationType::None;
    Engine::Ref<NotificationBadge> _notificationBadge;
};

RUNTIME_TYPE_NAME(RegattaTabNotification, "Game.Regatta.RegattaTabNotification");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaTabNotification);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaTabNotification);

}  // namespace Game::Regatta
