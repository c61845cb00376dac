#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"

namespace Loomwork::LocalNotifications {

// A notification the system shows at FireTime while the game is away.
struct LocalNotification {
    // Empty: the platform chooses one and it is written back here, so that sending the same
    // notification again replaces it.
    std::optional<std::int32_t> Id;
    std::string Title;
    std::string Text;
    Runtime::DateTime FireTime;
    // Empty: the platform's default small icon.
    std::string SmallIconId;
    // Empty: no large icon.
    std::string LargeIconId;

    // The number shown on the application's icon; the game sets none.
    std::optional<std::int32_t> BadgeNumber() const { return std::nullopt; }
};

}  // namespace Loomwork::LocalNotifications
