// The mine's rules over its saved records: reachability, the tools' patterns, damage, scrolling,
// distance rewards, background regeneration and appending chunk lines.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include "extensions/core/array_extensions.h"
#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/mine_chunk_source.h"
#include "save/mine_mini_game_records.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/resource_extensions.h"

namespace Game::MineMiniGame {
namespace {

// Up, down, right, left: the order the reachability search looks at neighbours.
constexpr std::array<int, 4> kDrow{-1, 1, 0, 0};
// Paired with kDrow by index. CalculateCellSides also depends on this order when it maps entries 0
// to 3 to up, down, right and left.
constexpr std::array<int, 4> kDcol{0, 0, 1, -1};

const GameSettings::MineMiniGameSettings& MineSettings() {
    return GameSettings::Get().GetMineMiniGameSettings();
}

// Both pickaxes follow the same rules: they aim at one reachable cell and take one health per hit,
// while other tools destroy a cell outright.
bool IsPickaxe(ResourceType tool) {
    return tool == ResourceType::MineMiniGameToolPickaxe || tool == ResourceType::MinePickaxeEvent;
}

// A uniform count in [min, max]; a maximum below the minimum reads as the minimum, negatives
// as 0.
int DrawCount(int min, int max) {
    // The minimum is fixed first, so the maximum is then raised to at least 0 as well: (3, 1)
    // becomes (3, 3) and (-2, -5) becomes (0, 0).
    min = std::max(min, 0);
    max = std::max(max, min);
    // Range leaves out its upper bound, so 2 to 5 is drawn as Range(2, 6). At the largest int the
    // + 1 would overflow, so this case goes without it.
    if (max == std::numeric_limits<int>::max()) {
        return min == max ? max : Engine::Random::Range(min, max);
    }
    return Engine::Random::Range(min, max + 1);
}

// A chunk whose every cell is Rock: the wall a mine ends in when no chunk can be appended.
ChunkGrid RockWall() {
    Cell rock;
    rock.Type = MineCellType::Rock;
    rock.ResourceType = ResourceType::None;
    rock.Health = MineSettings().GetCellHealth(MineCellType::Rock);
    // The outer vector holds columns and the inner one rows, as in any ChunkGrid; _lines is stored
    // the other way round.
    return ChunkGrid(Width, std::vector<Cell>(ChunkSize, rock));
}

// The all-zero cell a freshly allocated line holds: open, resource type 0.
Cell ZeroCell() {
    Cell cell;
    cell.ResourceType = ResourceType{};
    return cell;
}

}  // namespace

// Looks just at the field that belongs to the content type, so leftovers in the other fields do
// not count. Count is not looked at either: a resource drawn with a count of 0 still has content.
bool Cell::HasContent() const {
    switch (ContentType) {
    case CellContentType::Resource:
        return ResourceType != Game::ResourceType::None;
    case CellContentType::Special:
        return SpecialContentType != MineSpecialContentType::Empty;
    case CellContentType::ResourceGroup:
        return ResourceGroup.has_value() && !ResourceGroup->empty();
    default:
        return false;
    }
}

// Binds a mine to its chunks and must run before the mine is played. The source is kept as a plain
// pointer, not owned, so it has to outlive this container. The id is set first because the repair
// warning and the reward lookup both use it.
void Container::SetDataSource(const IChunkSource& source, std::string mineId) {
    _dataSource = &source;
    _mineId = std::move(mineId);
    NormaliseSavedShape();
    if (!_lines.empty() || !_chunks.empty()) {
        // A saved mine whose current chunk is deprecated loses its lines and restarts from one
        // open line. Its queue, distance and reward counters stay, so the player's progress
        // survives.
        if (_dataSource->IsDeprecatedChunk(_currentChunk, _mineId)) {
            _wayUpLine.clear();
            _lines.clear();
            AddFirstLine();
        }
        // Must come before GetLines below, which could otherwise draw a deprecated name from the
        // saved queue.
        _dataSource->ValidateChunks(_chunks, _mineId);
    } else {
        AddFirstLine();
        _chunks = _dataSource->FirstChunks(_mineId);
    }
    // Derived from the settings on each binding, so a changed reward table takes effect on an
    // existing save. It needs _nextRewardIndex after its repair.
    _targetRewardDistance = TargetOfReward(_nextRewardIndex);
    if (_wayUpLine.empty()) {
        GetLines();
        for (int x = 0; x < Width; ++x) {
            _wayUpLine.push_back(_lines[0][x].IsOpen());
        }
    }
}

// Starts an empty mine whatever was saved. With the queue cleared, its chunks come from
// GetNextChunks and not from FirstChunks. The way-up line stays empty, so HasWayUp is false for
// each column.
void Container::BindForEditor(const IChunkSource& source, std::string mineId) {
    _dataSource = &source;
    _mineId = std::move(mineId);
    _wayUpLine.clear();
    _lines.clear();
    _chunks.clear();
    AddFirstLine();
}

// Brings a loaded mine into the shape the rest of the code indexes without checking: lines of
// exactly Width cells and counters of at least 0.
void Container::NormaliseSavedShape() {
    bool repaired = false;
    if (!_wayUpLine.empty() && _wayUpLine.size() != Width) {
        // Rebuilt from line 0 below.
        _wayUpLine.clear();
        repaired = true;
    }
    for (Line& line : _lines) {
        if (line.size() != Width) {
            // Cuts a line that is too long and fills a short one on the right with open cells;
            // with six columns, a line of four gains two.
            line.resize(Width, ZeroCell());
            repaired = true;
        }
    }
    // _distanceToInterstitial is left out because a negative value there already behaves like a
    // countdown that is not running.
    for (std::int32_t* counter : {&_distance, &_chunksAdded, &_nextRewardIndex, &_rewardDistance}) {
        if (*counter < 0) {
            *counter = 0;
            repaired = true;
        }
    }
    if (repaired) {
        Runtime::Console::LogWarning("The saved mine \"" + _mineId
                                     + "\" did not fit its shape and was repaired.");
    }
}

void Container::AddFirstLine() {
    // Appends at the end, so it gives the first line only because each caller makes sure that
    // _lines is empty.
    _lines.emplace_back(Width, ZeroCell());
}

// Fills the buffer on demand. Appending can reallocate _lines and RemoveLine erases from it, so a
// reference to a cell must not be kept across either.
void Container::GetLines() {
    // Short chunks may leave too few lines after one append, so append until the buffer holds
    // more than a chunk unit; every pass appends at least one line, so this ends.
    while (_lines.size() <= static_cast<std::size_t>(ChunkSize)) {
        // An unbound mine has no chunks to draw from: it reads as rock.
        if (_chunks.empty() && _dataSource != nullptr) {
            _chunks = _dataSource->GetNextChunks(_mineId);
        }
        std::optional<ChunkGrid> grid;
        if (!_chunks.empty() && _dataSource != nullptr) {
            // The name is recorded before the lookup, even if no chunk comes back. It is saved
            // with the mine, and SetDataSource tests it for deprecation at the next binding.
            _currentChunk = _chunks.front();
            _chunks.erase(_chunks.begin());
            grid = _dataSource->GetChunk(*_currentChunk, _mineId);
        }
        // Checks just the first column, whose length then serves as the height of the whole chunk.
        // The source must therefore deliver columns of equal length.
        if (!grid.has_value() || grid->empty() || grid->front().empty()) {
            AddGrid(RockWall());
        } else {
            AddGrid(*grid);
        }
    }
}

// Reaches buffered lines below the visible window too. Past the buffer at() throws, and so it does
// for a negative index, which the cast turns into a huge one.
Cell& Container::CellAt(int x, int y) {
    GetLines();
    return _lines.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
}

const Cell& Container::GetCell(int x, int y) {
    return CellAt(x, y);
}

void Container::SetCell(int x, int y, const Cell& cell) {
    CellAt(x, y) = cell;
    // Raised after the write, so a listener that reads the mine already finds the new cell.
    CellChanged.Raise(x, y, cell);
}

// The way-up line remembers which columns of the line last scrolled away were open and reachable.
// A column outside it, or an empty line, has no way up.
bool Container::HasWayUp(int x) const {
    return x >= 0 && x < static_cast<int>(_wayUpLine.size()) && _wayUpLine[x];
}

// Searches breadth-first from the cell back to the top, through open neighbours. The start cell
// itself may be closed, which is what makes a block diggable: ground at (2, 1) is available if (2,
// 0) is open and column 2 has a way up. Ground at (2, 2) under it is not, as long as its
// neighbours are closed.
bool Container::IsAvailable(int x, int y) {
    if (!IsInRange(x, y)) {
        return false;
    }
    if (y == 0 && HasWayUp(x)) {
        return true;
    }
    GetLines();
    std::array<bool, Width * Height> visited{};
    std::deque<std::pair<int, int>> queue{{x, y}};
    visited[y * Width + x] = true;
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        for (std::size_t d = 0; d < kDrow.size(); ++d) {
            int nx = cx + kDcol[d];
            int ny = cy + kDrow[d];
            // The range test has to come first, since visited covers just the Width by Height
            // window. It also keeps paths through the buffered lines below from counting.
            if (!IsInRange(nx, ny) || visited[ny * Width + nx]) {
                continue;
            }
            visited[ny * Width + nx] = true;
            if (!_lines[ny][nx].IsOpen()) {
                continue;
            }
            if (ny == 0 && HasWayUp(nx)) {
                return true;
            }
            queue.emplace_back(nx, ny);
        }
    }
    return false;
}

bool Container::HasWayDown() {
    for (int x = 0; x < Width; ++x) {
        // IsAvailable ignores whether its start cell is open, so that is asked separately.
        if (GetCell(x, Height - 1).IsOpen() && IsAvailable(x, Height - 1)) {
            return true;
        }
    }
    return false;
}

// False outside the window, so a loop that stops at rock still needs its own bound on y.
bool Container::IsRock(int x, int y) {
    return IsInRange(x, y) && GetCell(x, y).Type == MineCellType::Rock;
}

MineCellType Container::GetType(int x, int y) {
    return IsInRange(x, y) ? GetCell(x, y).Type : MineCellType::None;
}

// Decides whether the tool can be used at the cell and lists the cells involved, the unusable ones
// marked false. The answer is true when at least one cell is marked true. The list is cleared
// first; a tool that matches no branch leaves it empty and returns false.
bool Container::TrySelect(ResourceType tool, int x, int y, std::vector<CellSelection>* cells) {
    std::vector<CellSelection> local;
    std::vector<CellSelection>& list = cells != nullptr ? *cells : local;
    list.clear();
    bool result = false;
    auto select = [&](int i, int j, bool s) {
        list.push_back(CellSelection{i, j, s});
        result = result || s;
    };
    auto fail = [&] {
        list.push_back(CellSelection{x, y, false});
        return false;
    };
    if (!IsInRange(x, y)) {
        return fail();
    }
    if (tool == ResourceType::MineMiniGameToolDrill) {
        bool anyAvailable = false;
        // The drill works on the whole column, so y does not matter. One reachable cell above the
        // first rock is enough to start it.
        for (int j = 0; j < Height && !IsRock(x, j); ++j) {
            anyAvailable = anyAvailable || IsAvailable(x, j);
        }
        if (!anyAvailable) {
            return fail();
        }
        for (int j = 0; j < Height; ++j) {
            if (IsRock(x, j)) {
                select(x, j, false);
                break;
            }
            select(x, j, true);
        }
    } else if (IsPickaxe(tool)) {
        if (!IsAvailable(x, y)) {
            return fail();
        }
        // A reachable cell that is rock or already open is still listed, but marked false.
        select(x, y, !IsRock(x, y) && !GetCell(x, y).IsOpen());
    } else if (tool == ResourceType::MineMiniGameToolDynamite) {
        if (!IsAvailable(x, y)) {
            return fail();
        }
        double radius = MineSettings().ExplosionRadius();
        // A radius that cannot be used becomes 0, which leaves just the chosen cell, at distance
        // 0.
        if (!std::isfinite(radius) || radius < 0) {
            radius = 0;
        }
        // A blast reaches into the buffered lines, never past the last one that exists.
        GetLines();
        // A blast from the lowest visible line, Height - 1, reaches at most floor(radius) lines
        // further, so this bound misses none. The minimum is taken in double, so a huge radius is
        // cut to the buffer size before the conversion to int.
        int lines = std::min(static_cast<double>(_lines.size()), std::floor(radius) + Height);
        for (int i = 0; i < Width; ++i) {
            for (int j = 0; j < lines; ++j) {
                double distance =
                    std::hypot(static_cast<double>(x - i), static_cast<double>(y - j));
                // The blast is round: radius 1.5 takes the diagonal neighbours, at about 1.41, but
                // no cell two steps away.
                if (distance <= radius) {
                    select(i, j, !(j < Height && IsRock(i, j)));
                }
            }
        }
    }
    return result;
}

// Applies one tool to one cell; result is the mark that TrySelect gave that cell. Cells without
// health and rock stay as they are, so listing one of them does no harm.
void Container::ApplyDamage(ResourceType tool, int x, int y, bool result) {
    if (!result) {
        return;
    }
    // A copy, because SetCell overwrites the stored cell and the final event needs its state from
    // before the hit.
    Cell cell = GetCell(x, y);
    if (cell.Health < 1 || cell.Type == MineCellType::Rock) {
        return;
    }
    // With health 3, two pickaxe hits leave 2 and then 1, and the third falls through to the
    // destruction below.
    if (IsPickaxe(tool) && cell.Health > 1) {
        Cell hit = cell;
        --hit.Health;
        SetCell(x, y, hit);
        return;
    }
    Cell destroyed = cell;
    // A room keeps its type when it is destroyed. The content is copied along in both cases, so
    // CollectCell can still take it.
    destroyed.Type = cell.Type == MineCellType::Room ? MineCellType::Room : MineCellType::Empty;
    destroyed.Health = 0;
    SetCell(x, y, destroyed);
    if (_distance < MinDepth) {
        _distance = y + 1;
        _rewardDistance = y + 1;
        UpdateDistanceReward();
    }
    CellDestroied.Raise(x, y, cell);
}

bool Container::HasContentToCollect(int x, int y) {
    if (!IsInRange(x, y) || !IsAvailable(x, y)) {
        return false;
    }
    const Cell& cell = GetCell(x, y);
    return cell.IsOpen() && cell.HasContent();
}

// Empties an open cell but keeps its type. It checks neither the window nor reachability;
// HasContentToCollect answers that beforehand.
void Container::CollectCell(int x, int y) {
    Cell cell = GetCell(x, y);
    if (!cell.IsOpen() || cell.ContentType == CellContentType::Empty) {
        return;
    }
    cell.ContentType = CellContentType::Empty;
    cell.ResourceType = ResourceType::None;
    cell.ResourceGroup.reset();
    cell.SpecialContentType = MineSpecialContentType::Empty;
    cell.Health = 0;
    SetCell(x, y, cell);
}

// Tells which sides of a cell continue into a neighbour of the same type and health, so ground
// with health 2 does not join ground with health 1.
CellSideType Container::CalculateCellSides(int x, int y) {
    Cell cell;
    cell.Type = MineCellType::Rock;
    if (IsInRange(x, y)) {
        cell = GetCell(x, y);
    }
    std::array<bool, 4> joined{};
    for (std::size_t i = 0; i < joined.size(); ++i) {
        int nx = x + kDcol[i];
        int ny = y + kDrow[i];
        if (!IsInRange(nx, ny)) {
            // Everything outside the window counts as rock: a rock cell at the left edge joins on
            // its left side, a ground cell there does not.
            joined[i] = cell.Type == MineCellType::Rock;
            continue;
        }
        const Cell& neighbour = GetCell(nx, ny);
        joined[i] = neighbour.Type == cell.Type && neighbour.Health == cell.Health;
    }
    return {.up = joined[0], .down = joined[1], .right = joined[2], .left = joined[3]};
}

void Container::RemoveLine() {
    LineRemoveStarted.Raise();
    std::vector<bool> wayUp(Width);
    for (int x = 0; x < Width; ++x) {
        // An open pocket that cannot be reached gives no way up, so both conditions are needed.
        // Reading the cell also fills the buffer, so there is a line to erase.
        wayUp[x] = GetCell(x, 0).IsOpen() && IsAvailable(x, 0);
    }
    // Replaced after the loop, since IsAvailable still reads the old line for each column.
    _wayUpLine = std::move(wayUp);
    _lines.erase(_lines.begin());
    IncreaseDistance();
    if (_rewardDistance < std::numeric_limits<std::int32_t>::max()) {
        ++_rewardDistance;
    }
    UpdateDistanceReward();
    if (_lines.size() > static_cast<std::size_t>(Height - 1)) {
        // After the erase this is the line that has just scrolled into the bottom of the window,
        // and _distance already counts the step.
        ReportChests(_lines[Height - 1], std::max(Height - 1, _distance));
    }
    GetLines();
}

void Container::IncreaseDistance() {
    int previous = _distance;
    if (_distance < std::numeric_limits<std::int32_t>::max()) {
        ++_distance;
    }
    // The event fires once, on the step from 1 to 0. The countdown then rests at 0 until
    // TryResetInterstitialDistance sets it again.
    if (_distanceToInterstitial > 0) {
        --_distanceToInterstitial;
        if (_distanceToInterstitial == 0) {
            OnIntestitialDistanceReached.Raise();
        }
    }
    DepthChanged.Raise(previous, _distance);
}

void Container::UpdateDistanceReward() {
    // Raised before the reset below, so listeners still see the full distance, such as 10 of 10,
    // and not 0.
    RewardDistanceUpdated.Raise();
    // A target of 0 stands for no further reward. It is not met, because both callers bring the
    // distance to at least 1 first.
    if (_rewardDistance != _targetRewardDistance) {
        return;
    }
    // The index moves on before the event is raised, so a listener that calls TryGetReward gets
    // the reward just reached, at _nextRewardIndex - 1.
    ++_nextRewardIndex;
    _rewardDistance = 0;
    _targetRewardDistance = TargetOfReward(_nextRewardIndex);
    DistanceRewardAchieved.Raise(0, _targetRewardDistance, _distance);
}

int Container::TargetOfReward(int index) const {
    const auto* mine = MineSettings().GetMiniGameSettings(_mineId);
    const auto* reward = mine != nullptr ? mine->GetDistanceReward(index) : nullptr;
    return reward != nullptr ? reward->Distance() : 0;
}

// Returns the latest reward reached, or none, with an error logged, while the index is still 0. It
// changes nothing in the mine: a second call answers for the same reward but draws runes afresh.
std::optional<std::vector<ResourceSet>> Container::TryGetReward() const {
    const auto* mine = MineSettings().GetMiniGameSettings(_mineId);
    const auto* reward = mine != nullptr && _nextRewardIndex >= 1
                             ? mine->GetDistanceReward(_nextRewardIndex - 1)
                             : nullptr;
    if (reward == nullptr) {
        Runtime::Console::LogError("Has no reward in mine mini game.");
        return std::nullopt;
    }
    std::vector<ResourceSet> rewards;
    auto addAtLeastOne = [&rewards](ResourceType type, int count) {
        if (count >= 1) {
            rewards.push_back(ResourceSet::Create(type, count));
        }
    };
    // The general fossil and rune entries stand for a drawn set and are replaced by concrete
    // types, leaving out those with a count below 1. Other entries are passed on unchanged.
    for (const ResourceSet& entry : reward->Reward()) {
        if (entry.Type() == ResourceType::FossilCommon) {
            for (const auto& [type, count] :
                 GameSettings::Get().GetAvailableFossilSetForDrop(entry.Count())) {
                addAtLeastOne(type, count);
            }
        } else if (entry.Type() == ResourceType::RuneUnspecified) {
            for (const auto& [type, count] : ResourceExtensions::GetRandomRunesSet(entry.Count())) {
                addAtLeastOne(type, count);
            }
        } else {
            rewards.push_back(entry);
        }
    }
    return rewards;
}

void Container::TryResetInterstitialDistance(int distance) {
    // A running countdown is not touched, so repeated calls cannot postpone the interstitial.
    if (distance > 0 && _distanceToInterstitial < 1) {
        _distanceToInterstitial = distance;
    }
}

// Turns a chunk's columns into lines. ProcessChunk first places group names over the whole chunk,
// then ProcessCell turns each group cell into a resource or leaves it empty.
void Container::AddGrid(const ChunkGrid& source) {
    ChunkGrid grid = ProcessChunk(source);
    std::size_t height = grid.front().size();
    for (std::size_t y = 0; y < height; ++y) {
        Line line;
        line.reserve(Width);
        for (std::size_t x = 0; x < Width; ++x) {
            line.push_back(ProcessCell(grid[x][y]));
        }
        // Lines that land in or next to the window have their chests reported now; deeper ones are
        // reported when RemoveLine scrolls them in.
        if (_lines.size() <= static_cast<std::size_t>(Height)) {
            int index = static_cast<int>(_lines.size());
            ReportChests(line, std::max(index, _distance));
        }
        _lines.push_back(std::move(line));
    }
}

ChunkGrid Container::ProcessChunk(const ChunkGrid& source) {
    // Works on a copy, so the caller's chunk keeps its authored cells.
    ChunkGrid grid = source;
    const auto* mine = MineSettings().GetMiniGameSettings(_mineId);
    if (mine == nullptr) {
        return grid;
    }
    int width = static_cast<int>(grid.size());
    int height = static_cast<int>(grid.front().size());
    GameSettings::CellResourceGroupPlacementSettings placement = mine->CellResourceGroupPlacement();
    // More names than the chunk has cells are dropped anyway, so no draw asks for more.
    int placeable = std::max(0, (width - 1) * (height - 1));
    std::vector<std::string> names;
    for (const auto& entry : placement.Groups()) {
        int n = std::min(DrawCount(entry.MinCount(), entry.MaxCount()),
                         placeable - static_cast<int>(names.size()));
        names.insert(names.end(), static_cast<std::size_t>(std::max(n, 0)), entry.Name());
    }
    if (names.empty()) {
        return grid;
    }
    // Rock and rooms take neither groups nor a chest.
    auto canTake = [](const Cell& cell) {
        return cell.Type == MineCellType::Empty || cell.Type == MineCellType::Ground
               || cell.Type == MineCellType::Stone;
    };
    // Authored content counts towards the limits: with at most 2 per row, a row that already holds
    // one item takes one group.
    std::vector<int> rowCounts(height);
    std::vector<int> columnCounts(width);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (grid[x][y].HasContent()) {
                ++rowCounts[y];
                ++columnCounts[x];
            }
        }
    }
    std::vector<int> columns;
    for (int x = 0; x < width - 1; ++x) {
        columns.push_back(x);
    }
    std::vector<int> rows;
    for (int y = 0; y < height - 1; ++y) {
        rows.push_back(y);
    }
    // Columns and rows are shuffled separately, which spreads the placements; the chest search
    // below reuses the same order.
    Tarn::Extensions::ArrayExtensions::Shuffle(columns);
    Tarn::Extensions::ArrayExtensions::Shuffle(rows);
    for (int x : columns) {
        for (int y : rows) {
            if (names.empty()) {
                break;
            }
            Cell& cell = grid[x][y];
            if (cell.HasContent() || !canTake(cell) || rowCounts[y] >= placement.MaxNumberPerRow()
                || columnCounts[x] >= placement.MaxNumberPerColumn()) {
                // Names that find no cell within the limits are dropped at the end.
                continue;
            }
            // The upper bound is left out of the draw, so the pick is a valid index. Picking at
            // random keeps the settings' order from deciding which groups get placed.
            int pick = Engine::Random::Range(0, static_cast<int>(names.size()));
            cell.ResourceGroup = names[pick];
            cell.ContentType = CellContentType::ResourceGroup;
            names.erase(names.begin() + pick);
            ++rowCounts[y];
            ++columnCounts[x];
        }
    }
    int every = mine->MiniGameVipChestEveryChunk();
    // _chunksAdded does not include this chunk yet: with a chest every 3, the counts 3 and 6
    // qualify and 0 does not. Testing every >= 1 first keeps the remainder from dividing by zero.
    if (height >= ChunkSize && every >= 1 && _chunksAdded >= 1 && _chunksAdded % every == 0) {
        bool placed = false;
        for (int x : columns) {
            for (int y : rows) {
                Cell& cell = grid[x][y];
                // Takes the first free cell in the shuffled order, without regard to the row and
                // column limits. A chunk with no free cell gets no chest.
                if (!placed && !cell.HasContent() && canTake(cell)) {
                    cell.ContentType = CellContentType::Special;
                    cell.SpecialContentType = MineSpecialContentType::VipChest;
                    placed = true;
                }
            }
        }
    }
    // Counts whole chunk units: a chunk of two and a half units adds 2, one shorter than a unit
    // adds 0.
    _chunksAdded += height / ChunkSize;
    return grid;
}

Cell Container::ProcessCell(const Cell& source) const {
    if (source.ContentType != CellContentType::ResourceGroup) {
        return source;
    }
    Cell cell = source;
    // Emptied in advance, so a group that is unknown or has no resources leaves a cell without
    // content. The group's name stays on the cell.
    cell.ContentType = CellContentType::Empty;
    cell.ResourceType = ResourceType::None;
    cell.Count = 0;
    const auto* mine = MineSettings().GetMiniGameSettings(_mineId);
    if (mine == nullptr || !cell.ResourceGroup.has_value()) {
        return cell;
    }
    // Groups the player cannot use yet fall back inside the settings' lookup.
    for (const auto& group : mine->GetCellResourceGroupsWithKnownResources(false)) {
        if (group.Name() != *cell.ResourceGroup) {
            continue;
        }
        if (!group.Resources().empty()) {
            const auto& entry = Helpers::RandomElementByWeight(
                group.Resources(), [](const auto& resource) { return resource.Weight(); });
            cell.ContentType = CellContentType::Resource;
            cell.ResourceType = entry.Type();
            cell.Count = DrawCount(entry.CountMin(), entry.CountMax());
        }
        break;
    }
    return cell;
}

void SharedContainer::ResetBackgroundToolMiningTime(Runtime::DateTime now) {
    _isBackgroundToolMiningStarted = true;
    _startBackgroundToolMiningTime = now;
}

void SharedContainer::ResetEventBackgroundToolMiningTime(Runtime::DateTime now) {
    _isBackgroundEventToolMiningStarted = true;
    _startBackgroundEventToolMiningTime = now;
}

namespace {

// Whole intervals granted between start and now, at most `room`; the start moves by them.
int Regenerate(Runtime::DateTime& start, Runtime::DateTime now, long long room) {
    // The interval depends on the miner VIP state at the time of the call, also for minutes that
    // passed before that state changed.
    double interval = MineSettings().GetPickaxeToolMineTimeInMinutes(
        GameSaveServices::Current().IsMinerVipActive());
    if (!std::isfinite(interval) || interval <= 0) {
        Runtime::Console::LogWarning("The mine's pickaxes regenerate in no time: none granted.");
        return 0;
    }
    double elapsed = (now - start).TotalMinutes() / interval;
    // Written as a negation so that NaN is refused as well; a clock set back gives a negative
    // value and is refused too. With no room the start stays put, so waiting time keeps adding up
    // while the stock is full.
    if (!(elapsed >= 1) || room < 1) {
        return 0;
    }
    // A damaged stock can make the room exceed what one grant may add.
    room = std::min<long long>(room, std::numeric_limits<int>::max());
    int granted = static_cast<int>(std::min(std::trunc(elapsed), static_cast<double>(room)));
    // Moves by the granted intervals, not to now, so the remainder counts next time. With an
    // interval of 30, 100 minutes elapsed and room for 5, it grants 3 and moves 90, leaving 10.
    // With room for 2 it moves 60.
    start = start.AddMinutes(granted * interval);
    return granted;
}

}  // namespace

// Adds the regenerated pickaxes to the player's storage and returns how many there were. The first
// call starts the clock at now, so it grants nothing.
int SharedContainer::UpdateToolRewards(GameSaveData& save, Runtime::DateTime now) {
    if (!_isBackgroundToolMiningStarted) {
        ResetBackgroundToolMiningTime(now);
    }
    int cap =
        MineSettings().GetPickaxeToolCountLimit(GameSaveServices::Current().IsMinerVipActive());
    // Subtracted as long long, because a damaged, very negative count would overflow an int.
    int granted = Regenerate(_startBackgroundToolMiningTime, now,
                             static_cast<long long>(cap) - _minedToolsCount);
    if (granted >= 1) {
        AreaOf<ResourceStorageArea>(save).AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                                      ResourceType::MineMiniGameToolPickaxe,
                                                      granted, "MinigameBackgroundMining", true);
    }
    return granted;
}

// The event pickaxes have their own clock and count, so the two regenerations do not disturb each
// other; the interval is the same for both.
int SharedContainer::UpdateEventToolRewards(GameSaveData& save, Runtime::DateTime now,
                                            std::optional<int> eventCap) {
    if (!_isBackgroundEventToolMiningStarted) {
        ResetEventBackgroundToolMiningTime(now);
    }
    // Without an event cap the regular limit applies. The fallback is evaluated even when a cap is
    // given, so current services are needed either way.
    int cap = eventCap.value_or(
        MineSettings().GetPickaxeToolCountLimit(GameSaveServices::Current().IsMinerVipActive()));
    int granted = Regenerate(_startBackgroundEventToolMiningTime, now,
                             static_cast<long long>(cap) - _minedEventToolsCount);
    if (granted >= 1) {
        AreaOf<ResourceStorageArea>(save).AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                                      ResourceType::MinePickaxeEvent, granted,
                                                      "MinigameBackgroundMining", true);
    }
    return granted;
}

}  // namespace Game::MineMiniGame
