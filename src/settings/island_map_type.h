#pragma once

// The island types of the islands map and how an island is shown there. The values jump from 25
// to 50; Count is 55, not the number of members.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class IslandMapType : std::int32_t {
    None = -1,
    Wood = 0,
    Winter = 1,
    Cactus = 2,
    Dead = 3,
    Bamboo = 4,
    Sakura = 5,
    Grain = 6,
    Fish = 7,
    Hunt = 8,
    Farm = 9,
    Cane = 10,
    Olive = 11,
    Cocoa = 12,
    Jam = 13,
    Monument = 14,
    Quest = 15,
    Potato = 16,
    BigHunting = 17,
    BigDiving = 18,
    Xmas_Winterland = 19,
    Valentino_HeartLand = 20,
    Easter_EasterLand = 21,
    Sakura_SakuraLand = 22,
    July4_Libertyland = 23,
    BigArtisan = 24,
    DistantIsland_67_Xmas24 = 25,
    BigQuarry = 50,
    BigTropical = 51,
    BigOriental = 52,
    BigEgyptian = 53,
    BigScandi = 54,
    Count = 55,
};
RUNTIME_TYPE_NAME(IslandMapType, "Game.IslandMapType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(IslandMapType);

enum class IslandPlaceType : std::int32_t {
    Default = 0,
    BlackHole = 1,
    Mystery = 2,
    NotOnTheMap = 3,
};
RUNTIME_TYPE_NAME(IslandPlaceType, "Game.IslandPlaceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(IslandPlaceType);

}  // namespace Game
