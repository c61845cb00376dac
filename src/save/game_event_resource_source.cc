/*
 * Lists the members of GameEventResourceSource for the runtime's enum support, matching the
 * header.
 */
#include "save/game_event_resource_source.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(GameEventResourceSource, None, ResourceEmitter, Resource, SpawnPoint, Enemy,
                     PortTrade, Hunt, DungeonCrate, DungeonChest, EnemyBoss)

}  // namespace Game
