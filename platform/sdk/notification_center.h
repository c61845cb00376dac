#pragma once

// A stand-in of the Android platform's notification package: notification channels, scheduled
// notifications by id, cancelling one or all.
//
// What the platform would keep lives in "local-notifications.json" in the persistent data folder,
// so it outlasts the game's process as the system's own list does, and a desktop build leaves a
// record of what it scheduled. Nothing is ever shown.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Sdk {

enum class Importance : std::int32_t {
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

RUNTIME_TYPE_NAME(Importance, "Sdk.Importance")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Importance);

enum class LockScreenVisibility : std::int32_t {
    Secret = -1,
    Private = 0,
    Public = 1,
};

RUNTIME_TYPE_NAME(LockScreenVisibility, "Sdk.LockScreenVisibility")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(LockScreenVisibility);

struct NotificationChannel {
    // Empty for a channel the platform does not have.
    std::string Id;
    std::string Name;
    std::string Description;
    Sdk::Importance Importance = Sdk::Importance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<std::int64_t> VibrationPattern;
    Sdk::LockScreenVisibility LockScreenVisibility = Sdk::LockScreenVisibility::Public;

    template <class Self = NotificationChannel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Id", &Self::Id),
            Field("Name", &Self::Name),
            Field("Description", &Self::Description),
            Field("Importance", &Self::Importance),
            Field("CanBypassDnd", &Self::CanBypassDnd),
            Field("CanShowBadge", &Self::CanShowBadge),
            Field("EnableLights", &Self::EnableLights),
            Field("EnableVibration", &Self::EnableVibration),
            Field("VibrationPattern", &Self::VibrationPattern, Runtime::kReplace),
            Field("LockScreenVisibility", &Self::LockScreenVisibility),
        };
    }
};

struct Notification {
    std::string Title;
    std::string Text;
    Runtime::DateTime FireTime;
    bool ShouldAutoCancel = false;
    // Empty: the platform's default small icon, no large icon.
    std::string SmallIcon;
    std::string LargeIcon;
    // The badge number, when set.
    std::optional<std::int32_t> Number;

    template <class Self = Notification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Title", &Self::Title),
            Field("Text", &Self::Text),
            Field("FireTime", &Self::FireTime),
            Field("ShouldAutoCancel", &Self::ShouldAutoCancel),
            Field("SmallIcon", &Self::SmallIcon),
            Field("LargeIcon", &Self::LargeIcon),
            Field("Number", &Self::Number, Runtime::kIgnoreNull),
        };
    }
};

struct ScheduledNotification {
    std::int32_t Id = 0;
    std::string ChannelId;
    Sdk::Notification Notification;

    template <class Self = ScheduledNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Id", &Self::Id),
            Field("ChannelId", &Self::ChannelId),
            Field("Notification", &Self::Notification),
        };
    }
};

class NotificationCenter {
public:
    NotificationCenter() = delete;

    // The channel with that id; one with an empty Id when the platform has none.
    static NotificationChannel GetNotificationChannel(const std::string& id);
    // Adds the channel, or replaces the one with its id.
    static void RegisterNotificationChannel(const NotificationChannel& channel);

    // Schedules the notification under an id the platform chooses, and returns that id.
    static std::int32_t SendNotification(const Notification& notification,
                                         const std::string& channelId);
    // Schedules it under `id`, replacing a notification with the same id.
    static void SendNotificationWithExplicitId(const Notification& notification,
                                               const std::string& channelId, std::int32_t id);

    // Cancels the notification with that id (scheduled or shown); an unknown id is ignored.
    static void CancelNotification(std::int32_t id);
    static void CancelAllNotifications();

    static std::vector<NotificationChannel> Channels();
    // In the order they were first scheduled.
    static std::vector<ScheduledNotification> Scheduled();

    static std::string FilePath();
};

}  // namespace Sdk
