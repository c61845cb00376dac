#pragma once

// The badge on the museum's settlement button: shown while some monument can be progressed now
// (every fossil of its next level held), re-evaluated after each craft and upgrade.

#include <memory>
#include <tuple>

#include "buildings/settlement_control_button.h"
#include "hud/notification_badge.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/monument_settings.h"

namespace Game {

class MonumentManager;

class MonumentSettlementNotification final : public SettlementControlButtonNotificationBase {
public:
    void Initialize() override;
    void Clear() override;
    void UpdateState() override;

    bool ShowsBadge() const { return _notificationBadge && _notificationBadge->IsVisible(); }

    template <class Self = MonumentSettlementNotification>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_notificationBadge", &Self::_notificationBadge)};
    }

private:
    void SyncBadgeState(MonumentType type);

    Engine::Ref<NotificationBadge> _notificationBadge;
    std::shared_ptr<MonumentManager> _monumentManager;
    Runtime::ScopedSubscription _crafted;
    Runtime::ScopedSubscription _upgraded;
};

RUNTIME_TYPE_NAME(MonumentSettlementNotification, "Game.MonumentSettlementNotification");

// The conversions of the badge's fields compile once, in monument_settlement_notification.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentSettlementNotification);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentSettlementNotification);

}  // namespace Game
