/*
 * Carries out the service's requests through the platform's notification center. RunAsync makes
 * sure of the channel first, since both ways of sending name it. The class keeps no state of its
 * own: the schedule lives in the center, and the id in the caller's notification links a later
 * send or removal to an earlier one.
 */
#include "host/framework/local_notifications_service_module_android.h"

#include "platform/sdk/notification_center.h"

namespace Loomwork::LocalNotifications {

Runtime::Task<>
LocalNotificationsServiceModule_Android::RunAsync(const LocalNotificationsServiceConfig&,
                                                  Runtime::CancellationToken) {
    // An empty id in the answer means the channel is not there yet. One that exists is left alone,
    // so a changed name survives the next start.
    if (Sdk::NotificationCenter::GetNotificationChannel(ChannelId).Id.empty()) {
        Sdk::NotificationChannel channel;
        channel.Id = ChannelId;
        channel.Name = "Default Channel";
        channel.Description = "Generic notifications";
        channel.Importance = Sdk::Importance::Default;
        channel.LockScreenVisibility = Sdk::LockScreenVisibility::Private;
        Sdk::NotificationCenter::RegisterNotificationChannel(channel);
    }
    // Not a coroutine: the work is done by now, and an error from the center leaves the call
    // itself, not the task. The service's try block covers both.
    return Runtime::Task<>::CompletedTask();
}

void LocalNotificationsServiceModule_Android::AddNotification(LocalNotification& notification) {
    Sdk::Notification platform;
    platform.Title = notification.Title;
    platform.Text = notification.Text;
    // Converted to UTC here, so callers may give a local time.
    platform.FireTime = notification.FireTime.ToUniversalTime();
    platform.ShouldAutoCancel = true;
    platform.SmallIcon = notification.SmallIconId;
    platform.LargeIcon = notification.LargeIconId;
    platform.Number = notification.BadgeNumber();
    if (notification.Id) {
        Sdk::NotificationCenter::SendNotificationWithExplicitId(platform, ChannelId,
                                                                *notification.Id);
    } else {
        // Writing the id back makes the next send of the same object take the branch above and
        // replace this one.
        notification.Id = Sdk::NotificationCenter::SendNotification(platform, ChannelId);
    }
}

void LocalNotificationsServiceModule_Android::RemoveNotification(std::int32_t id) {
    Sdk::NotificationCenter::CancelNotification(id);
}

void LocalNotificationsServiceModule_Android::RemoveAllNotifications() {
    Sdk::NotificationCenter::CancelAllNotifications();
}

}  // namespace Loomwork::LocalNotifications
