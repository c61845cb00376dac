#pragma once

// The game's side of the local-notification service: how the service starts, and the four
// notifications scheduled when the game goes to the background (gems of the special mines, the
// quick and the full patrol reward, the restored pickaxes), none for a fire time in the night
// (23:00 to 08:59).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/framework/local_notification.h"
#include "host/framework/local_notifications_service_config.h"
#include "platform/runtime/date_time.h"

namespace Game {

// What the notifications go through. The base: the framework's notification service (ready
// with the localization service), its texts from the localization service, and the mine
// mini-game's record, which the save does not keep yet (no start time: no pickaxe notice).
class LocalNotificationsServices {
public:
    virtual ~LocalNotificationsServices() = default;

    // The notification service is ready and the localization service exists.
    virtual bool IsReady() const;
    virtual std::string GetLocalizedString(const std::string& key) const;
    virtual void AddNotification(Loomwork::LocalNotifications::LocalNotification& notification);
    virtual void RemoveNotification(std::int32_t id);

    // When the mine mini-game began restoring pickaxes in the background, in UTC; none when it
    // has not.
    virtual std::optional<Runtime::DateTime> StartBackgroundToolMiningTime() const {
        return std::nullopt;
    }

    // The miner VIP's larger pickaxe limit and faster restoring apply (the store's miner VIP,
    // not there by default).
    virtual bool IsMinerVip() const { return false; }

    static LocalNotificationsServices& Current();
    // Registers `services` (nothing: back to the base); outlives process resets.
    static void SetCurrent(std::shared_ptr<LocalNotificationsServices> services);
};

class LocalNotificationsHelper {
public:
    LocalNotificationsHelper() = delete;

    static constexpr std::int32_t GemsReadyNotificationId = 1000;
    static constexpr std::int32_t PatrolQuickRewardsReadyNotificationId = 2000;
    static constexpr std::int32_t PatrolRewardsReadyNotificationId = 3000;
    static constexpr std::int32_t MineMiniGamePickaxesReadyNotificationId = 4000;

    // Every launch asks for the permission and clears the notifications scheduled earlier.
    static void Configure(Loomwork::LocalNotifications::LocalNotificationsServiceConfig& config);

    // Gems, quick patrol, patrol, pickaxes, in this order.
    static void OnEnterBackground();

    // The hour of `time`, as that value states it, is 23 or later or before 9.
    static bool IsNightTime(Runtime::DateTime time);

    // With the mine mini-game available, when it began restoring pickaxes, in local time; else
    // the minimum date.
    static Runtime::DateTime GetStartBackgroundToolMiningTime();

    static void TryAddGemsReadyNotification();
    static void TryAddPatrolQuickRewardsReadyNotification();
    static void TryAddPatrolRewardsReadyNotification();
    static void TryAddMineMiniGamePickaxesReadyNotification();
};

}  // namespace Game
