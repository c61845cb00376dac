/*
 * Defines the runtime's member list for EnemyLevelMode, in one place.
 */
#include "settings/enemy_level_mode.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(EnemyLevelMode, Default, SpecialRaid)

}  // namespace Game
