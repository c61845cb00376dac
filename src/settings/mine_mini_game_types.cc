/*
 * Defines the member lists of both mine enums, which the header only announces.
 */
#include "settings/mine_mini_game_types.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MineCellType, None, Empty, Ground, Stone, Rock, Room, DynamiteBox, Count)

RUNTIME_ENUM_MEMBERS(MineSpecialContentType, Empty, Chest, AncientChest, VipChest, ProgressChest)

}  // namespace Game
