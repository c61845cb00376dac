/*
 * Builds a lottery's starting board, locked and with placeholder rewards of index 0 until it is
 * drawn.
 */
#include "save/lottery_container.h"

#include <utility>

namespace Game::Lottery {

namespace {

constexpr std::size_t kCells = FieldSize;
// Five lines and one diagonal on each side.
constexpr std::size_t kLines = FieldSize + 1;

}  // namespace

// Sizes the grids and lines, which a default-constructed container leaves empty. Counters and
// flags keep their in-class defaults.
Container::Container(std::string id)
    : _id(std::move(id))
    , _gridRewards(kCells, std::vector<std::int32_t>(kCells, 0))
    , _gridRewardStates(kCells, std::vector<CellState>(kCells, CellState::Locked))
    , _gridRewardChances(kCells, std::vector<float>(kCells, 1.0F))
    , _rowRewards(kLines, 0)
    , _rowRewardStates(kLines, CellState::Locked)
    , _columnRewards(kLines, 0)
    , _columnRewardStates(kLines, CellState::Locked) {}

RUNTIME_ENUM_MEMBERS(CellState, Locked, Unlocked, Collected)

}  // namespace Game::Lottery
