#pragma once

// The local notifications' services of the island game: the mine's pickaxe regeneration start
// from the save's shared mine record. The rest keeps the base's answers (the notification and
// localization services themselves; the miner VIP waits for the store).

#include <optional>

#include "game/play/local_notifications_helper.h"

namespace Game {

class IslandLocalNotificationsServices : public LocalNotificationsServices {
public:
    std::optional<Runtime::DateTime> StartBackgroundToolMiningTime() const override;
};

}  // namespace Game
