#pragma once

// What a cell of the mine shows: the keys of its parts (centre block, border, room, resource,
// chest) and its marks, from the cell, its maximum health, whether it is reachable and whether
// unreachable content is hidden. A cell view recreates a part only when its key changes.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

enum class MineCellCenterType : std::int32_t {
    Empty = 0,
    Resource = 1,
};
RUNTIME_TYPE_NAME(MineCellCenterType, "Game.MineMiniGame.CellCenterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineCellCenterType);

enum class MineCellStateType : std::int32_t {
    Solid = 0,
    Broken = 1,
};
RUNTIME_TYPE_NAME(MineCellStateType, "Game.MineMiniGame.CellStateType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineCellStateType);

// Content inside a block, or lying in the open.
enum class MineCellContentSideType : std::int32_t {
    Inside = 0,
    Outside = 1,
};
RUNTIME_TYPE_NAME(MineCellContentSideType, "Game.MineMiniGame.CellContentSideType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineCellContentSideType);

struct MineMiniGameCellCenterPartType {
    MineCellType Type = MineCellType::Empty;
    MineCellCenterType Content = MineCellCenterType::Empty;
    MineCellStateType State = MineCellStateType::Solid;

    bool operator==(const MineMiniGameCellCenterPartType&) const = default;
};

struct MineMiniGameCellSidePartType {
    MineCellType Type = MineCellType::Empty;
    MineMiniGame::CellSideType Side{};

    bool operator==(const MineMiniGameCellSidePartType&) const = default;
};

struct MineMiniGameCellResourceType {
    Game::ResourceType ResourceType = Game::ResourceType::None;
    MineCellContentSideType SideType = MineCellContentSideType::Inside;

    bool operator==(const MineMiniGameCellResourceType&) const = default;
};

struct MineMiniGameCellSpecialContentType {
    MineSpecialContentType ContentType = MineSpecialContentType::Empty;
    MineCellContentSideType SideType = MineCellContentSideType::Inside;

    bool operator==(const MineMiniGameCellSpecialContentType&) const = default;
};

struct MineCellLook {
    // Hit but not broken, for a cell that takes more than one hit.
    bool damaged = false;
    // Not reachable from the surface.
    bool locked = false;
    // Its content does not show.
    bool hidden = false;
    MineMiniGameCellCenterPartType center{};
    MineMiniGameCellSidePartType side{};
    MineMiniGame::RoomType room = MineMiniGame::RoomType::Empty;
    MineMiniGameCellResourceType resource{};
    MineMiniGameCellSpecialContentType special{};
    // The marker over hidden chests.
    bool marker = false;

    bool operator==(const MineCellLook&) const = default;

    bool HasCenter() const { return center.Type != MineCellType::Empty; }

    bool HasSide() const { return side.Type != MineCellType::Empty; }

    bool HasRoom() const { return room != MineMiniGame::RoomType::Empty; }

    bool HasResource() const { return resource.ResourceType != Game::ResourceType::None; }

    bool HasSpecial() const { return special.ContentType != MineSpecialContentType::Empty; }

    // `maxHealth` is the settings' health of the cell's type; `hideUnavailable` hides the
    // content of cells that are not reachable.
    static MineCellLook Of(const MineMiniGame::Cell& cell, int maxHealth, bool locked,
                           bool hideUnavailable, MineMiniGame::CellSideType sides);
};

}  // namespace Game
