/*
 * Lists the enumerators of RewardType again, for lookup by name at run time.
 */
#include "resources/reward_settings.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(RewardType, None, Resource, Coins, Tiket, Item, Pet, Bag, Gold, Scroll, Outfit,
                     Chest, BuildingSkin, Blueprint, TierChest, Medal, Emblem)

}  // namespace Game
