#pragma once

// Keeps one container per VIP chest id and updates, every frame, whether each active chest is
// ready on the game clock and how long it still takes. The chests' ready times live in the
// player save ("_vipChestReadyTimes"); a chest never opened is ready.

#include <memory>
#include <string>

#include "host/framework/singleton.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"

namespace Game {

class VipChestContainer;

// When a chest opened at `utcNow` is ready again: the local day's `updateHour` o'clock,
// `periodDays` days on, one day less when opened before that hour. A period below 1 counts as 1 and
// the hour is clamped to 0..23, so every opening waits; the result is saturated to the save's
// 32-bit seconds.
[[nodiscard]] Runtime::DateTime VipChestNextReadyTime(Runtime::DateTime utcNow, int updateHour,
                                                      int periodDays);

class VipChestNotificationsHandler final
    : public Loomwork::Singleton<VipChestNotificationsHandler> {
public:
    // The container of `id`, made on first use (inactive and not ready unless the settings hold
    // an active descriptor of the id).
    [[nodiscard]] std::shared_ptr<VipChestContainer> GetContainer(const std::string& id);

    static Runtime::DateTime GetVipChestReadyTime(const std::string& id);
    // Saves the time and brings the container of `id` up to date at once, so a second opening
    // in the same frame finds the chest waiting.
    void SetVipChestReadyTime(const std::string& id, Runtime::DateTime time);

    // Whether the saved ready time of `id` has come on the game clock, asked now.
    [[nodiscard]] static bool IsChestReadyNow(const std::string& id);

protected:
    void Awake() override;
    void Update() override;

private:
    static void Refresh(const std::string& id, VipChestContainer& container);

    Runtime::OrderedMap<std::string, std::shared_ptr<VipChestContainer>> _chests;
};

RUNTIME_TYPE_NAME(VipChestNotificationsHandler, "VipChestNotificationsHandler")

}  // namespace Game
