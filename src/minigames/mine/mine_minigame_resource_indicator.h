#pragma once

// The mine screens' resource counter: a storage's count, or count/limit in the Comparable kind,
// whose limit for the pickaxe is the mine's pickaxe cap and for the event pickaxe the running
// event's (the mine's without an event), both with the miner VIP's bonus, instead of the
// storage's, so that their storage's limit changes pass it by.

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"

namespace Game {

class MineMinigameResourceIndicator final : public ResourceCounter {
protected:
    [[nodiscard]] int ResourceLimit(int storageLimit) const override;
    [[nodiscard]] bool FollowsStorageLimit() const override;
};

RUNTIME_TYPE_NAME(MineMinigameResourceIndicator, "Game.MineMinigameResourceIndicator");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMinigameResourceIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMinigameResourceIndicator);

}  // namespace Game
