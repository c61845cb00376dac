/*
 * Turns one cell into the keys a cell view compares to decide which parts to rebuild. Damage and
 * hiding are settled first because the later keys read them: hiding blanks the centre's content,
 * the resource and the chest, while damage breaks the centre and drops the border. The result
 * depends on the arguments alone, so equal inputs give equal looks.
 */
#include "minigames/mine/mine_cell_look.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MineCellCenterType, Empty, Resource)
RUNTIME_ENUM_MEMBERS(MineCellStateType, Solid, Broken)
RUNTIME_ENUM_MEMBERS(MineCellContentSideType, Inside, Outside)

MineCellLook MineCellLook::Of(const MineMiniGame::Cell& cell, int maxHealth, bool locked,
                              bool hideUnavailable, MineMiniGame::CellSideType sides) {
    using MineMiniGame::CellContentType;
    MineCellLook look;
    // With a maximum of 2, health 1 counts as damaged, but 2 (untouched) and 0 (gone) do not.
    look.damaged = maxHealth > 1 && cell.Health > 0 && cell.Health < maxHealth;
    look.locked = locked;
    const bool block = cell.Type == MineCellType::Ground || cell.Type == MineCellType::Stone;
    // Only ground and stone can hide content, so a dynamite box or an open cell shows what it
    // holds even when flagged or locked.
    look.hidden = block && (cell.HiddenContent || (locked && hideUnavailable));
    const bool chest = cell.ContentType == CellContentType::Special
                       && (cell.SpecialContentType == MineSpecialContentType::Chest
                           || cell.SpecialContentType == MineSpecialContentType::AncientChest
                           || cell.SpecialContentType == MineSpecialContentType::VipChest);
    const bool resource =
        cell.ContentType == CellContentType::Resource && cell.ResourceType != ResourceType::None;
    // A room gets an Empty centre, so HasCenter() is false and no block is drawn for it.
    look.center = {.Type = cell.Type == MineCellType::Room ? MineCellType::Empty : cell.Type,
                   .Content = !look.hidden && (chest || resource) ? MineCellCenterType::Resource
                                                                  : MineCellCenterType::Empty,
                   .State = look.damaged ? MineCellStateType::Broken : MineCellStateType::Solid};
    const bool borderless =
        look.damaged || cell.Type == MineCellType::Room || cell.Type == MineCellType::DynamiteBox;
    // The sides are kept even without a border, so two borderless looks with different sides still
    // compare unequal.
    look.side = {.Type = borderless ? MineCellType::Empty : cell.Type, .Side = sides};
    look.room = cell.RoomType;
    // Set from the cell's type whether or not it holds anything: an open cell with no content
    // still carries Outside in both keys below.
    const MineCellContentSideType side =
        !look.hidden && (cell.Type == MineCellType::Empty || cell.Type == MineCellType::Room)
            ? MineCellContentSideType::Outside
            : MineCellContentSideType::Inside;
    look.resource = {.ResourceType = !look.hidden && cell.ContentType == CellContentType::Resource
                                         ? cell.ResourceType
                                         : ResourceType::None,
                     .SideType = side};
    look.special = {.ContentType = !look.hidden && cell.ContentType == CellContentType::Special
                                       ? cell.SpecialContentType
                                       : MineSpecialContentType::Empty,
                    .SideType = side};
    look.marker = look.hidden && cell.ContentType == CellContentType::Special;
    return look;
}

}  // namespace Game
