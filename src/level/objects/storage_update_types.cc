/*
 * Picks the statistic with one switch; an upgrade type without its own case, storage or not, falls
 * through to the player's storage bonus.
 */
#include "level/objects/storage_update_types.h"

namespace Game::StorageUpdateTypes {

StatType TryGetStatByUpgradeType(UpgradeType upgradeType) {
    switch (upgradeType) {
    case UpgradeType::BigQuarryStorageCapacity:
        return StatType::CoalOreStorageBonus;
    case UpgradeType::CoalOreStorageCapacity:
    case UpgradeType::BigTropicalLavaStorageCapacity:
        return StatType::None;
    default:
        return StatType::PlayerStorageBonus;
    }
}

}  // namespace Game::StorageUpdateTypes
