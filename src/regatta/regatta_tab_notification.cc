/*
 * Registers the component with the race manager while it is enabled and turns each flags update
 * into the badge's shown state; without a manager it registers nowhere.
 */
#include "regatta/regatta_tab_notification.h"

#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_manager.h"

namespace Game::Regatta {

void RegattaTabNotification::OnEnable() {
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        manager->Notifications().AddListener(*this);
    }
}

void RegattaTabNotification::OnDisable() {
    // The manager is looked up again, not kept, so a disable that comes after the manager has gone
    // skips the removal.
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        manager->Notifications().RemoveListener(*this);
    }
}

void RegattaTabNotification::OnNotificationUpdated(RegattaNotificationType status, bool) {
    if (!_notificationBadge) {
        return;
    }
    _notificationBadge->SetActive(HasAny(status & _supportNotificationType), false);
}

RUNTIME_RECORD_CONVERSIONS(RegattaTabNotification)
ENGINE_COMPONENT_TYPE(RegattaTabNotification)

}  // namespace Game::Regatta
