#pragma once

// The Android side of the notifications service: every notification goes on the channel
// "default", registered at start when the platform does not have it yet.

#include "host/framework/i_local_notifications_service_module.h"

namespace Loomwork::LocalNotifications {

class LocalNotificationsServiceModule_Android final : public ILocalNotificationsServiceModule {
public:
    static constexpr const char* ChannelId = "default";

    Runtime::Task<> RunAsync(const LocalNotificationsServiceConfig& config,
                             Runtime::CancellationToken cancellation) override;

    void OnBackground() override {}

    void OnForeground() override {}

    // With an id, replaces a pending notification of that id; without one, the platform's id is
    // written into the notification.
    void AddNotification(LocalNotification& notification) override;
    void RemoveNotification(std::int32_t id) override;
    void RemoveAllNotifications() override;
};

}  // namespace Loomwork::LocalNotifications
