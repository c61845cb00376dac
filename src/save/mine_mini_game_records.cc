/*
 * Supplies the runtime member lists for the two enums whose header declares their members as
 * listed elsewhere.
 */
#include "save/mine_mini_game_records.h"

namespace Game::MineMiniGame {

RUNTIME_ENUM_MEMBERS(CellContentType, Empty, Resource, Tool, Special, ResourceGroup, Count)

RUNTIME_ENUM_MEMBERS(RoomType, Empty, Hall, Room2x4, Room2x4v2, Room2x6, Count)

}  // namespace Game::MineMiniGame
