/*
 * Compiles the runtime's member list for UpgradeScreenTriggerType in one place.
 */
#include "buildings/upgrade_screen_trigger_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(UpgradeScreenTriggerType, Default, TownHall, Blacksmith, Bathyscaphe,
                     BathyscaphePlayer)

}  // namespace Game
