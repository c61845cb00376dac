#pragma once

// Which bonus statistic adds to each storage upgrade: the quarry's coal bonus, none for the coal
// and lava storages, the player's storage bonus for any other.

#include "resources/equipment_types.h"
#include "settings/upgrade_type.h"

namespace Game::StorageUpdateTypes {

StatType TryGetStatByUpgradeType(UpgradeType upgradeType);

}  // namespace Game::StorageUpdateTypes
