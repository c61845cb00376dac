#include "game/play/local_notifications_helper.h"

namespace Game {

void LocalNotificationsHelper::Configure(
    Loomwork::LocalNotifications::LocalNotificationsServiceConfig& config) {
    config.RequestPermissionOnStart = true;
    config.RemoveAllNotificationsOnStart = true;
}

}  // namespace Game
