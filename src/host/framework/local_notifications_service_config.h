#pragma once

#include <functional>

namespace Loomwork::LocalNotifications {

struct LocalNotificationsServiceConfig {
    // Called when the application comes back to the front (spelled as the game's code has it).
    std::function<void()> EnterForegroud;
    // Called when the application goes to the background.
    std::function<void()> EnterBackground;
    bool RequestPermissionOnStart = true;
    // Cancels every notification of earlier runs at start, so notifications exist only while the
    // game is away.
    bool RemoveAllNotificationsOnStart = true;
};

}  // namespace Loomwork::LocalNotifications
