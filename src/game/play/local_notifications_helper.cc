/*
 * Plans local notifications as the game goes to the background, for gems, patrol rewards, quick
 * patrol rewards and pickaxes. Each planner checks that what it needs is ready, works out a fire
 * time from the save and the settings, and passes it to Schedule unless it falls in the night
 * hours. Texts, adding and removing go through the current LocalNotificationsServices, which
 * SetCurrent can replace. The gems time is in UTC, while the patrol and pickaxe times are local,
 * so each is compared with a clock of its own kind.
 */
#include "game/play/local_notifications_helper.h"

#include <algorithm>
#include <utility>

#include "game/clock/time_manager.h"
#include "game/play/daily_reward_handlers.h"
#include "game/play/game_manager.h"
#include "game/play/miner_subscription_handler.h"
#include "host/framework/local_notifications_service.h"
#include "host/framework/loom_game_settings.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "save/afk_patrol_data.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "settings/afk_patrol_settings.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {
namespace {

using Loomwork::LocalNotifications::LocalNotification;

// Empty until SetCurrent registers something; Current then falls back to the base services.
std::shared_ptr<LocalNotificationsServices>& RegisteredLocalNotificationsServices() {
    static std::shared_ptr<LocalNotificationsServices> services;
    return services;
}

// One notification's texts and icons.
struct Notice {
    // The same id schedules the notice and removes it, so it has to differ between notices.
    std::int32_t id;
    // Localization keys, looked up when the notice is scheduled rather than when it fires.
    const char* titleKey;
    const char* textKey;
    const char* smallIcon;
    const char* largeIcon;
};

constexpr Notice kGems = {LocalNotificationsHelper::GemsReadyNotificationId,
                          "gems_ready_notification_header_key", "gems_ready_notification_body_key",
                          "notification_small_0", "notification_large_0"};
constexpr Notice kQuickPatrol = {LocalNotificationsHelper::PatrolQuickRewardsReadyNotificationId,
                                 "patrol_quick_rewards_ready_header_key",
                                 "patrol_quick_rewards_ready_body_key", "notification_small_1",
                                 "notification_large_1"};
constexpr Notice kPatrol = {LocalNotificationsHelper::PatrolRewardsReadyNotificationId,
                            "patrol_rewards_ready_header_key", "patrol_rewards_ready_body_key",
                            "notification_small_1", "notification_large_1"};
constexpr Notice kPickaxes = {LocalNotificationsHelper::MineMiniGamePickaxesReadyNotificationId,
                              "pickaxe_restored_title_key", "pickaxe_restored_body_key",
                              "notification_small_1", "notification_large_1"};

// The save's `Area`, when every participant of a notification is there.
template <class Area>
std::shared_ptr<Area> Guarded() {
    // One null stands for missing settings, services that are not ready or a missing save, so
    // callers test a single pointer.
    if (!Loomwork::LoomGameSettings<>::NullableInstance()
        || !LocalNotificationsServices::Current().IsReady()) {
        return nullptr;
    }
    return CurrentSaveArea<Area>();
}

// Makes no check of the time: callers have already ruled out the night and times that have passed.
void Schedule(const Notice& notice, Runtime::DateTime fireTime) {
    LocalNotificationsServices& services = LocalNotificationsServices::Current();
    LocalNotification notification;
    notification.Id = notice.id;
    notification.Title = services.GetLocalizedString(notice.titleKey);
    notification.Text = services.GetLocalizedString(notice.textKey);
    notification.FireTime = fireTime;
    notification.SmallIconId = notice.smallIcon;
    notification.LargeIconId = notice.largeIcon;
    services.AddNotification(notification);
}

bool IsBlankMessage(const std::string& text) {
    // Empty text counts as blank too, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

bool LocalNotificationsServices::IsReady() const {
    // Both are needed, as a notice gets its localized title and text before it is added.
    return Loomwork::LocalNotifications::LocalNotificationsService::Instance().IsReady()
           && Loomwork::Localization::LocalizationService::Instance().IsReady();
}

std::string LocalNotificationsServices::GetLocalizedString(const std::string& key) const {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

void LocalNotificationsServices::AddNotification(LocalNotification& notification) {
    Loomwork::LocalNotifications::LocalNotificationsService::Instance().AddNotification(
        notification);
}

void LocalNotificationsServices::RemoveNotification(std::int32_t id) {
    Loomwork::LocalNotifications::LocalNotificationsService::Instance().RemoveNotification(id);
}

LocalNotificationsServices& LocalNotificationsServices::Current() {
    static LocalNotificationsServices base;
    // The reference is good until the next SetCurrent, which may release the registered object, so
    // fetch it anew instead of keeping it.
    return RegisteredLocalNotificationsServices() ? *RegisteredLocalNotificationsServices() : base;
}

void LocalNotificationsServices::SetCurrent(std::shared_ptr<LocalNotificationsServices> services) {
    RegisteredLocalNotificationsServices() = std::move(services);
}

void LocalNotificationsHelper::Configure(
    Loomwork::LocalNotifications::LocalNotificationsServiceConfig& config) {
    config.RequestPermissionOnStart = true;
    config.RemoveAllNotificationsOnStart = true;
}

void LocalNotificationsHelper::OnEnterBackground() {
    // The planners do not depend on each other: one with nothing to announce returns and the next
    // still runs.
    TryAddGemsReadyNotification();
    TryAddPatrolQuickRewardsReadyNotification();
    TryAddPatrolRewardsReadyNotification();
    TryAddMineMiniGamePickaxesReadyNotification();
}

bool LocalNotificationsHelper::IsNightTime(Runtime::DateTime time) {
    // Night runs from 23:00 up to but not including 9:00, so 22:59 and 9:00 are both day. The hour
    // is read as given, which leaves the choice of time zone to the caller.
    return time.Hour() >= 23 || time.Hour() < 9;
}

Runtime::DateTime LocalNotificationsHelper::GetStartBackgroundToolMiningTime() {
    const std::optional<Runtime::DateTime> start =
        LocalNotificationsServices::Current().StartBackgroundToolMiningTime();
    if (!start || !GameSettings::Get().GetMineMiniGameSettings().IsMineMiniGameAvailable()) {
        // MinValue means that there is no start time, and the pickaxe planner tests for exactly
        // this value.
        return Runtime::DateTime::MinValue();
    }
    // Local, because the pickaxe planner compares the result with a local now and local night
    // hours.
    return start->ToLocalTime();
}

void LocalNotificationsHelper::TryAddGemsReadyNotification() {
    const auto save = Guarded<ProductionArea>();
    if (!save) {
        return;
    }
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    // In seconds; 0 means that no mine with time left has been found yet.
    double shortest = 0;
    std::string report;
    for (const auto& mine :
         GameSettings::Get().GetResourceFactoryAndMineSettings().SpecialMineFactories()) {
        if (IsBlankMessage(mine.StorageId())
            || !save->IsSpecialResourceMineActive(mine.StorageId())) {
            continue;
        }
        auto& container = save->GetResourceMineContainer(mine.StorageId());
        // Processed first, because the free place and the timer read below depend on the state
        // this leaves.
        container.ProcessMineResources(mine.StorageId(), mine.ResourceType(), "enter_background");
        // A mine whose storage has no place left for one more is passed over and does not affect
        // the shortest time.
        if (resources->GetAvailablePlace(mine.ResourceType(), mine.StorageId()) < 1) {
            continue;
        }
        const double remaining = std::max(0.0, container.Interval() - container.Timer());
        // A mine with no time left is kept out, as its 0 would read as "none found". With
        // intervals of 300 s and timers at 300, 180 and 60, the remaining times are 0, 120 and
        // 240, and the shortest ends at 120.
        if (remaining > 0) {
            shortest = shortest == 0 ? remaining : std::min(shortest, remaining);
        }
        report +=
            Runtime::Format("__________________\n{0}\n{1}\n{2}\n<color=red>{3}</color>\n",
                            mine.StorageId(), container.Interval(), container.Timer(), remaining);
    }
    Runtime::Console::Log(report + Runtime::Format("<color=green>{0}</color>", shortest));
    if (shortest == 0) {
        return;
    }
    // The night is tested on the UTC hour of the fire time, as the notice has always done.
    const Runtime::DateTime fireTime = Runtime::DateTime::UtcNow().AddSeconds(shortest);
    if (IsNightTime(fireTime)) {
        // A fire time in the night is not moved to the morning; the notice is taken away instead.
        LocalNotificationsServices::Current().RemoveNotification(kGems.id);
    } else {
        Schedule(kGems, fireTime);
    }
}

void LocalNotificationsHelper::TryAddPatrolQuickRewardsReadyNotification() {
    const auto save = Guarded<MissionsArea>();
    if (!save) {
        return;
    }
    AfkPatrolData& patrol = save->AfkPatrol();
    // The cooldown counts from the last spending: spent at 14:00 with a cooldown of 8 hours, the
    // notice fires at 22:00, but with 10 hours it would fall at midnight and is not scheduled.
    const Runtime::DateTime fireTime = patrol.AfkPatrolSkippetsSpentLocalTime().AddHours(
        GameSettings::Get().AFKPatrolSettings().PatrolInstantRewardCooldownTimeInHrs());
    // Removed before the conditions are tested, so an earlier notice does not stay when they no
    // longer hold.
    LocalNotificationsServices::Current().RemoveNotification(kQuickPatrol.id);
    if (patrol.IsAfkPatrolAvailable() && !IsNightTime(fireTime)
        && fireTime > Runtime::DateTime::Now()) {
        Schedule(kQuickPatrol, fireTime);
    }
}

void LocalNotificationsHelper::TryAddPatrolRewardsReadyNotification() {
    const auto save = Guarded<MissionsArea>();
    if (!save) {
        return;
    }
    AfkPatrolData& patrol = save->AfkPatrol();
    // The moment the patrol reaches its longest time. Started at 20:00 with a limit of 180 minutes
    // it would fire at 23:00, which is already night, so nothing is scheduled; 179 minutes would
    // still pass.
    const Runtime::DateTime fireTime = patrol.StartPatrolLocalTime().AddMinutes(
        GameSettings::Get().AFKPatrolSettings().PatrolMaxTimeInMinutes());
    LocalNotificationsServices::Current().RemoveNotification(kPatrol.id);
    // The start time only counts for a patrol that has been started, hence one condition more than
    // for the quick rewards.
    if (patrol.IsAfkPatrolAvailable() && patrol.IsAfkPatrolStarted() && !IsNightTime(fireTime)
        && fireTime > Runtime::DateTime::Now()) {
        Schedule(kPatrol, fireTime);
    }
}

void LocalNotificationsHelper::TryAddMineMiniGamePickaxesReadyNotification() {
    // Comes before the checks, so that each early return below also leaves no earlier pickaxe
    // notice behind.
    LocalNotificationsServices::Current().RemoveNotification(kPickaxes.id);
    const auto save = Guarded<ResourceStorageArea>();
    if (!save || !MinerDailyRewardHandler::IsReady() || !GameManager::IsReady()) {
        return;
    }
    const Runtime::DateTime start = GetStartBackgroundToolMiningTime();
    if (start == Runtime::DateTime::MinValue()) {
        return;
    }
    const auto& mine = GameSettings::Get().GetMineMiniGameSettings();
    // The subscription affects both the limit and the time for one pickaxe, so the same flag goes
    // to both calls.
    const bool vip = MinerSubscriptionHandler::IsMinerVipActive();
    // Zero or negative when the player holds the limit or more; the minutes are then not positive
    // and nothing is planned.
    const int missing = mine.GetPickaxeToolCountLimit(vip)
                        - save->GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                            ResourceType::MineMiniGameToolPickaxe);
    // The time until the last missing pickaxe, not the next one: with a limit of 10, 7 held and 15
    // minutes each, it is 45 minutes after the start. The cast comes first so that the product is
    // made in double.
    const double minutes = static_cast<double>(mine.GetPickaxeToolMineTimeInMinutes(vip)) * missing;
    if (minutes <= 0) {
        return;
    }
    // Taken from the game clock, and made local to match the start time.
    const Runtime::DateTime now = TimeManager::UTCNow().ToLocalTime();
    const Runtime::DateTime fireTime = start.AddMinutes(minutes);
    Runtime::Console::Log("Time for notification is " + fireTime.ToString() + " and now is "
                          + now.ToString());
    if (!IsNightTime(fireTime) && fireTime > now) {
        Schedule(kPickaxes, fireTime);
    }
}

}  // namespace Game
