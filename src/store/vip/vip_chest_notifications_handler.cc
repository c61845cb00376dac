/*
 * Computes when an opened VIP chest is ready again and keeps the shared containers in step with
 * the save and the game clock. The saved ready time is the source and an active container only
 * mirrors it, refreshed each frame, on creation and when a new time is set. Refresh works out the
 * time left, and the container's event tells its listeners when readiness changes.
 */
#include "store/vip/vip_chest_notifications_handler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/clock/time_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/vip_chest_settings.h"
#include "store/vip/vip_chest_container.h"

namespace Game {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Far beyond the save's 32-bit seconds, small enough that no sum below overflows.
constexpr std::int64_t kLongestPeriodDays = 100'000;

// Rounds down where plain division rounds toward zero: -3600 by 86400 gives -1, not 0, so a local
// time before 1970 still gets the midnight before it. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

Runtime::DateTime VipChestNextReadyTime(Runtime::DateTime utcNow, int updateHour, int periodDays) {
    if (updateHour < 0 || updateHour > 23) {
        Runtime::Console::LogWarning(
            Runtime::Format("VIP chest update hour {0} is outside 0..23.", updateHour));
    }
    const std::int64_t hour = std::clamp(updateHour, 0, 23);
    const std::int64_t period = std::clamp<std::int64_t>(periodDays, 1, kLongestPeriodDays);
    const std::int64_t offset =
        Runtime::DateTime::LocalZoneOffset().Ticks() / Runtime::TimeSpan::TicksPerSecond;
    const std::int64_t local = Runtime::ToUnixTimeSeconds(utcNow) + offset;
    const std::int64_t midnight = FloorDiv(local, kSecondsPerDay) * kSecondsPerDay;
    const bool beforeTheHour = (local - midnight) / 3600 < hour;
    // Opened at 15:00 UTC in a +2 zone with hour 18 and period 1: local time is 17:00, before the
    // hour, so no day is added and local 18:00 comes out as 16:00 UTC.
    const std::int64_t next =
        midnight + hour * 3600 + (period - (beforeTheHour ? 1 : 0)) * kSecondsPerDay - offset;
    return Runtime::FromUnixTimeSeconds(std::clamp<std::int64_t>(
        next, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void VipChestNotificationsHandler::Awake() {
    for (const auto& descriptor : GameSettings::Get().GetVipChestSettings().VipChestDescriptors()) {
        static_cast<void>(GetContainer(descriptor.Id()));
    }
}

void VipChestNotificationsHandler::Update() {
    for (const auto& [id, container] : _chests) {
        if (container->IsActive()) {
            Refresh(id, *container);
        }
    }
}

std::shared_ptr<VipChestContainer>
VipChestNotificationsHandler::GetContainer(const std::string& id) {
    if (const auto found = _chests.find(id); found != _chests.end()) {
        return found->second;
    }
    auto container = std::make_shared<VipChestContainer>();
    const auto* descriptor = GameSettings::Get().GetVipChestSettings().GetVipChestDescriptor(id);
    container->SetActive(descriptor != nullptr && descriptor->IsActive());
    // Refreshed before anyone can subscribe, so this first change of readiness reaches no
    // listener; a new user of the container has to read IsReady itself.
    if (container->IsActive()) {
        Refresh(id, *container);
    }
    _chests.insert_or_assign(id, container);
    return container;
}

Runtime::DateTime VipChestNotificationsHandler::GetVipChestReadyTime(const std::string& id) {
    const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>();
    // Without a save the epoch is returned, a time long past, so the chest counts as ready.
    return store ? store->GetVipChestReadyTime(id) : Runtime::DateTime::UnixEpoch();
}

void VipChestNotificationsHandler::SetVipChestReadyTime(const std::string& id,
                                                        Runtime::DateTime time) {
    if (const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>()) {
        store->SetVipChestReadyTime(id, time);
    }
    // Looks the container up without making one: GetContainer reads the saved time itself when it
    // first makes an active one.
    if (const auto found = _chests.find(id); found != _chests.end() && found->second->IsActive()) {
        Refresh(id, *found->second);
    }
}

bool VipChestNotificationsHandler::IsChestReadyNow(const std::string& id) {
    return (GetVipChestReadyTime(id) - TimeManager::UTCNow()).Ticks() <= 0;
}

void VipChestNotificationsHandler::Refresh(const std::string& id, VipChestContainer& container) {
    const Runtime::TimeSpan left = GetVipChestReadyTime(id) - TimeManager::UTCNow();
    // Set before SetReady, so that a listener of its event reads the new time left. The value
    // turns negative once the ready time has passed.
    container.SetTimeToOpenNextChest(left);
    container.SetReady(left.Ticks() <= 0);
}

}  // namespace Game
