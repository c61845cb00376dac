#pragma once

// The game's side of the local-notification service: how the service starts.

#include "host/framework/local_notifications_service_config.h"

namespace Game {

class LocalNotificationsHelper {
public:
    LocalNotificationsHelper() = delete;

    // Every launch asks for the permission and clears the notifications scheduled earlier.
    static void Configure(Loomwork::LocalNotifications::LocalNotificationsServiceConfig& config);
};

}  // namespace Game
