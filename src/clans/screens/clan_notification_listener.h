#pragma once

// A clan button's or tab's badge for the clan notifications it supports: registered with the
// clans manager's notifications while enabled (which asks for the join requests at once), shown
// or hidden at once as the flags and the chat's connection change.

#include <memory>
#include <tuple>

#include "clans/clan_notifications.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {
class NotificationBadge;
}

namespace Game::Clans {

class ClanNotificationListener final : public Engine::Behaviour {
public:
    bool IsBadgeVisible() const { return _visible; }

    template <class Self = ClanNotificationListener>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_supportNotificationType", &Self::_supportNotificationType),
                          Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void OnEnable() override;
    // Registers once the clans manager has its notifications, which may come after the badge.
    void Update() override;
    void OnDisable() override;

private:
    class Handle;
    void TryRegister();
    void OnNotificationUpdated(ClanNotificationType status, bool hasConnection);

    ClanNotificationType _supportNotificationType = ClanNotificationType::All;
    Engine::Ref<NotificationBadge> _notificationBadge;
    std::shared_ptr<Handle> _handle;
    bool _visible = false;
};

RUNTIME_TYPE_NAME(ClanNotificationListener, "Game.Clans.ClanNotificationListener");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanNotificationListener);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanNotificationListener);

}  // namespace Game::Clans
