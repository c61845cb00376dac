/*
 * Supplies the member lists that the header declares as defined elsewhere; a member added to
 * either enum must be added here too, or the runtime's enum traits will not know it.
 */
#include "settings/island_map_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(IslandMapType, None, Wood, Winter, Cactus, Dead, Bamboo, Sakura, Grain, Fish,
                     Hunt, Farm, Cane, Olive, Cocoa, Jam, Monument, Quest, Potato, BigHunting,
                     BigDiving, Xmas_Winterland, Valentino_HeartLand, Easter_EasterLand,
                     Sakura_SakuraLand, July4_Libertyland, BigArtisan, DistantIsland_67_Xmas24,
                     BigQuarry, BigTropical, BigOriental, BigEgyptian, BigScandi, Count)

RUNTIME_ENUM_MEMBERS(IslandPlaceType, Default, BlackHole, Mystery, NotOnTheMap)

}  // namespace Game
