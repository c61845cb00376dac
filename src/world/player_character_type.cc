/*
 * Defines the enum member list that the header only declares.
 */
#include "world/player_character_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(PlayerCharacterType, Default, CreativeBathiscaphe, CreativePlumbing)

}  // namespace Game
