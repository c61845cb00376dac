#pragma once

// The enumerations of the mine mini-game that its settings, its saved mines and the mine missions
// share: the kinds of cells and of chests, by their stored numbers.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class MineCellType : std::int32_t {
    None = -1,
    Empty = 0,
    Ground = 1,
    Stone = 2,
    Rock = 3,
    Room = 4,
    DynamiteBox = 5,
    Count = 6,
};
RUNTIME_TYPE_NAME(MineCellType, "Game.MineMiniGame.CellType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineCellType);

enum class MineSpecialContentType : std::int32_t {
    Empty = 0,
    Chest = 1,
    AncientChest = 2,
    VipChest = 3,
    ProgressChest = 4,
};
RUNTIME_TYPE_NAME(MineSpecialContentType, "Game.MineMiniGame.SpecialContentType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineSpecialContentType);

}  // namespace Game
