/*
 * Declares the calls through which a notifications service drives one platform: a start, the moves
 * to background and foreground, and the adding and removing of notifications.
 */
#pragma once

#include <cstdint>

#include "host/framework/local_notification.h"
#include "host/framework/local_notifications_service_config.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::LocalNotifications {

// The platform's side of the notifications service.
class ILocalNotificationsServiceModule {
public:
    virtual ~ILocalNotificationsServiceModule() = default;

    // The configuration comes by reference, so the caller must keep it alive while an
    // implementation that suspends still reads it.
    virtual Runtime::Task<> RunAsync(const LocalNotificationsServiceConfig& config,
                                     Runtime::CancellationToken cancellation) = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
    // Taken by non-const reference, so an implementation may change the caller's notification.
    virtual void AddNotification(LocalNotification& notification) = 0;
    virtual void RemoveNotification(std::int32_t id) = 0;
    virtual void RemoveAllNotifications() = 0;
};

}  // namespace Loomwork::LocalNotifications
