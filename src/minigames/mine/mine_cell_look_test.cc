/*
 * Checks MineCellLook::Of with a table of cells and the whole look expected for each. The helpers
 * take and return cells by value, so they nest: a block first, then its content. Looks are
 * compared by their defaulted equality, so a field that a row leaves out is still checked against
 * its default, except the border's sides, which the loop fills in for rows without a border.
 */
#include "minigames/mine/mine_cell_look.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace {

using MineMiniGame::Cell;
using MineMiniGame::CellContentType;
using MineMiniGame::RoomType;

// Health matters only against the row's maxHealth: 1 of 2 is a damaged block, 2 of 2 an untouched
// one.
Cell Block(MineCellType type, int health) {
    Cell cell;
    cell.Type = type;
    cell.Health = health;
    return cell;
}

// Both the content type and the resource type must be set, or Of reports no resource. The count
// plays no part in the look.
Cell WithResource(Cell cell, ResourceType type) {
    cell.ContentType = CellContentType::Resource;
    cell.ResourceType = type;
    cell.Count = 2;
    return cell;
}

// Put on a default Cell it gives a chest lying in the open; put on a Block, a chest inside it.
Cell WithChest(Cell cell, MineSpecialContentType chest) {
    cell.ContentType = CellContentType::Special;
    cell.SpecialContentType = chest;
    return cell;
}

// The middle four fields are passed to Of as they stand, together with the sides shared by all
// rows.
struct LookCase {
    const char* name;
    Cell cell;
    int maxHealth;
    bool locked;
    bool hideUnavailable;
    MineCellLook expected;
};

// Neighbouring rows change one input to show its effect: ground with health 1, then 2, of 2; the
// same locked gold in stone with hideUnavailable on, then off.
TEST(MineCellLookTest, EachPartFollowsTheCellAndWhatThePlayerMaySee) {
    const MineMiniGame::CellSideType sides{.up = true, .left = true};
    // Hidden by its own flag while the row passes locked as false, so hiding is tested apart from
    // reachability.
    Cell hiddenChest = WithChest(Block(MineCellType::Ground, 1), MineSpecialContentType::Chest);
    hiddenChest.HiddenContent = true;
    // Health and content keep their defaults, so the room type alone has to carry through to the
    // look.
    Cell hall;
    hall.Type = MineCellType::Room;
    hall.RoomType = RoomType::Hall;
    const std::vector<LookCase> cases{
        {"a hit ground block shows the broken centre and no border",
         Block(MineCellType::Ground, 1),
         2,
         false,
         false,
         {.damaged = true,
          .center = {MineCellType::Ground, MineCellCenterType::Empty, MineCellStateType::Broken},
          .side = {MineCellType::Empty, sides}}},
        {"an unhit block shows its border",
         Block(MineCellType::Ground, 2),
         2,
         false,
         false,
         {.center = {MineCellType::Ground, MineCellCenterType::Empty, MineCellStateType::Solid},
          .side = {MineCellType::Ground, sides}}},
        {"a locked stone hides its resource when unreachable content is hidden",
         WithResource(Block(MineCellType::Stone, 2), ResourceType::Gold),
         2,
         true,
         true,
         {.locked = true,
          .hidden = true,
          .center = {MineCellType::Stone, MineCellCenterType::Empty, MineCellStateType::Solid},
          .side = {MineCellType::Stone, sides}}},
        {"otherwise it shows it inside the block",
         WithResource(Block(MineCellType::Stone, 2), ResourceType::Gold),
         2,
         true,
         false,
         {.locked = true,
          .center = {MineCellType::Stone, MineCellCenterType::Resource, MineCellStateType::Solid},
          .side = {MineCellType::Stone, sides},
          .resource = {ResourceType::Gold, MineCellContentSideType::Inside}}},
        {"a royal chest in the open shows like any chest",
         WithChest(Cell{}, MineSpecialContentType::VipChest),
         0,
         false,
         false,
         {.center = {MineCellType::Empty, MineCellCenterType::Resource, MineCellStateType::Solid},
          .resource = {ResourceType::None, MineCellContentSideType::Outside},
          .special = {MineSpecialContentType::VipChest, MineCellContentSideType::Outside}}},
        {"a hall shows its room, no block and no border",
         hall,
         0,
         false,
         false,
         {.room = RoomType::Hall,
          .resource = {ResourceType::None, MineCellContentSideType::Outside},
          .special = {MineSpecialContentType::Empty, MineCellContentSideType::Outside}}},
        {"a hidden chest shows only its marker",
         hiddenChest,
         1,
         false,
         false,
         {.hidden = true,
          .center = {MineCellType::Ground, MineCellCenterType::Empty, MineCellStateType::Solid},
          .side = {MineCellType::Ground, sides},
          .marker = true}},
        {"a dynamite box has no border",
         Block(MineCellType::DynamiteBox, 1),
         1,
         false,
         false,
         {.center = {MineCellType::DynamiteBox, MineCellCenterType::Empty,
                     MineCellStateType::Solid}}},
    };
    for (const LookCase& c : cases) {
        const MineCellLook look =
            MineCellLook::Of(c.cell, c.maxHealth, c.locked, c.hideUnavailable, sides);
        MineCellLook expected = c.expected;
        // Of stores the sides even where the border's type is Empty. The rows for the open chest,
        // the hall and the dynamite box leave them out, so without this step they would fail on
        // the sides alone.
        if (!expected.HasSide()) {
            expected.side.Side = sides;
        }
        // A mismatch does not stop the loop, so the row's name is needed to tell which cases
        // failed.
        EXPECT_EQ(look, expected) << c.name;
    }
}

}  // namespace
}  // namespace Game
