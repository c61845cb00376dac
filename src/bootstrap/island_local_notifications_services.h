#pragma once

// The local notifications' services of the island game: the mine's pickaxe regeneration start
// from the save's shared mine record, the miner VIP from the save's count of its products bought.
// The rest keeps the base's answers (the notification and localization services themselves).

#include <optional>

#include "game/play/local_notifications_helper.h"

namespace Game {

class IslandLocalNotificationsServices : public LocalNotificationsServices {
public:
    std::optional<Runtime::DateTime> StartBackgroundToolMiningTime() const override;
    bool IsMinerVip() const override;
};

}  // namespace Game
