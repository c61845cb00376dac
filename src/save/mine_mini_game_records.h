#pragma once

// The saved records of the mine mini-game: one mine's grid of cells with its depth, chunk queue,
// distance-reward progress and session counters, and the record all mines share for the
// background regeneration of pickaxes. The records carry the mine's rules (which cells a tool
// reaches, damage, scrolling, distance rewards, regeneration, appending chunk lines); the chunks
// themselves come through IChunkSource. The save creates and keeps the records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/record_event.h"
#include "save/tolerant_enum_collections.h"
#include "settings/mine_mini_game_types.h"

namespace Game {
class GameSaveData;
}

namespace Game::MineMiniGame {

inline constexpr int Width = 6;
inline constexpr int Height = 7;
inline constexpr int ChunkSize = 10;
inline constexpr int MinDepth = 6;

enum class CellContentType : std::int32_t {
    Empty = 0,
    Resource = 1,
    Tool = 2,
    Special = 3,
    ResourceGroup = 4,
    Count = 5,
};
RUNTIME_TYPE_NAME(CellContentType, "Game.MineMiniGame.CellContentType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CellContentType);

enum class RoomType : std::int32_t {
    Empty = 0,
    Hall = 1,
    Room2x4 = 2,
    Room2x4v2 = 3,
    Room2x6 = 4,
    Count = 5,
};
RUNTIME_TYPE_NAME(RoomType, "Game.MineMiniGame.RoomType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(RoomType);

// One cell of the grid.
struct Cell {
    MineCellType Type = MineCellType::Empty;
    CellContentType ContentType = CellContentType::Empty;
    Game::ResourceType ResourceType = Game::ResourceType::None;
    std::int32_t Count = 0;
    std::optional<std::string> ResourceGroup;
    MineSpecialContentType SpecialContentType = MineSpecialContentType::Empty;
    std::int32_t Health = 0;
    MineMiniGame::RoomType RoomType = MineMiniGame::RoomType::Empty;
    bool HiddenContent = false;

    template <class Self = Cell>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Type", &Self::Type),
                          Field("ContentType", &Self::ContentType),
                          Field("ResourceType", &Self::ResourceType),
                          Field("Count", &Self::Count),
                          Field("ResourceGroup", &Self::ResourceGroup),
                          Field("SpecialContentType", &Self::SpecialContentType),
                          Field("Health", &Self::Health),
                          Field("RoomType", &Self::RoomType),
                          Field("HiddenContent", &Self::HiddenContent)};
    }

    bool operator==(const Cell&) const = default;

    // Empty and Room cells are open; every other type is solid.
    bool IsOpen() const { return Type == MineCellType::Empty || Type == MineCellType::Room; }

    // A resource, a chest or a named group; tools never count.
    bool HasContent() const;
};

// One cell a tool reaches, and whether the tool acts on it.
struct CellSelection {
    int x = 0;
    int y = 0;
    bool result = false;

    bool operator==(const CellSelection&) const = default;
};

// Which neighbours of a cell continue its block, for drawing joined blocks.
struct CellSideType {
    bool up = false;
    bool down = false;
    bool right = false;
    bool left = false;

    bool operator==(const CellSideType&) const = default;
};

class IChunkSource;
class Container;

// The analytics record of a mine's sessions (one session is one opening of the mine): the
// counters that outlive a run are saved, the session's totals are not. Each step is reported
// through MineAnalyticsServices.
class MinigameSessionData {
public:
    std::int32_t SessionNum() const { return _sessionNum; }

    std::int32_t ToolUseNum() const { return _toolUseNum; }

    MineCellType LastBlockType() const { return _lastBlockType; }

    std::int32_t LastBlockIndex() const { return _lastBlockIndex; }

    std::int32_t LastBlockDepth() const { return _lastBlockDepth; }

    bool HasStarted() const { return _minigameContainer != nullptr; }

    // Keeps the container, which must outlive the session, and starts counting at its depth.
    void StartSession(const Container& container, std::string mineId);
    void TrackUseTool(ResourceType tool, int x, int clickedDepth, MineCellType blockType,
                      const TolerantEnumMap<MineCellType, std::int32_t>& destroyedBlocks,
                      const TolerantEnumMap<ResourceType, std::int32_t>& resourcesFromBlocks,
                      const std::vector<ResourceType>& resourceTypes);
    void TrackMiniGameResourceShow(const std::vector<ResourceType>& resourceTypes) const;
    void TrackNotEnoughShow();
    // A tool the not-enough screen gave; a price below 1 is a real-money offer.
    void TrackBuyMoreTools(ResourceType tool, int amount, int price);
    void AddSessionResource(ResourceType type, int count);
    void TrackChestShown(MineCellType blockType, int column, int depth,
                         MineSpecialContentType chestType) const;
    void TrackChestTap(MineCellType blockType, int column, int depth,
                       MineSpecialContentType chestType, const std::string& chestId);
    void TrackChestOpen(const std::string& chestId, const std::vector<ResourceSet>& reward) const;
    void TrackProgessChestOpen(const std::string& chestId, int progressBarValue,
                               const std::vector<ResourceSet>& reward);
    void TrackEndSession() const;
    void SetLastBlockTypeClicked(MineCellType type, int column, int depth);
    // The depth gained in this session.
    int GetSessionProgressDistance() const;

    template <class Self = MinigameSessionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_sessionNum", &T::_sessionNum),
                          Field("_toolUseNum", &T::_toolUseNum),
                          Field("_toolsShowBuyNum", &T::_toolsShowBuyNum),
                          Field("_progressChestNum", &T::_progressChestNum),
                          Field("_lastBlockType", &T::_lastBlockType),
                          Field("_lastBlockIndex", &T::_lastBlockIndex),
                          Field("_lastBlockDepth", &T::_lastBlockDepth),
                          Field("_toolsBuy", &T::_toolsBuy)};
    }

private:
    int Depth() const;

    std::int32_t _sessionNum = 0;
    std::int32_t _toolUseNum = 0;
    std::int32_t _toolsShowBuyNum = 0;
    std::int32_t _progressChestNum = 0;
    MineCellType _lastBlockType = MineCellType::None;
    std::int32_t _lastBlockIndex = -1;
    std::int32_t _lastBlockDepth = -1;
    TolerantEnumMap<Game::ResourceType, std::int32_t> _toolsBuy;

    Runtime::DateTime _sessionStart = Runtime::DateTime::MinValue();
    std::int32_t _startDistance = 0;
    TolerantEnumMap<Game::ResourceType, std::int32_t> _toolsUsed;
    TolerantEnumMap<Game::ResourceType, std::int32_t> _resourceReceived;
    TolerantEnumMap<MineCellType, std::int32_t> _destroyedBlocks;
    MineSpecialContentType _lastSpecialChestContentType = MineSpecialContentType::Empty;
    const Container* _minigameContainer = nullptr;
    std::string _minigameId;
};

// The state of one mine. Line 0 is the top visible line; lines below the window are buffered.
// Bound to a chunk source each time the mine opens; cell reads and writes keep more than
// ChunkSize lines buffered, so lines 0 to 10 always exist once bound.
class Container {
public:
    using Line = std::vector<Cell>;

    RecordEvent<int, int, const Cell&> CellChanged;
    // The cell as it was before it broke.
    RecordEvent<int, int, const Cell&> CellDestroied;
    RecordEvent<> LineRemoveStarted;
    RecordEvent<> RewardDistanceUpdated;
    // Reward counter (0), the new target, the depth.
    RecordEvent<int, int, int> DistanceRewardAchieved;
    // Previous depth, new depth.
    RecordEvent<int, int> DepthChanged;
    RecordEvent<> OnIntestitialDistanceReached;

    const std::vector<Line>& Lines() const { return _lines; }

    const std::vector<bool>& WayUpLine() const { return _wayUpLine; }

    std::int32_t Distance() const { return _distance; }

    const std::vector<std::string>& Chunks() const { return _chunks; }

    const std::optional<std::string>& CurrentChunk() const { return _currentChunk; }

    std::int32_t ChunksAdded() const { return _chunksAdded; }

    std::int32_t NextRewardIndex() const { return _nextRewardIndex; }

    std::int32_t RewardDistance() const { return _rewardDistance; }

    std::int32_t TargetRewardDistance() const { return _targetRewardDistance; }

    std::int32_t DistanceToInterstitial() const { return _distanceToInterstitial; }

    bool FirstRoyalChestCollected() const { return _firstRoyalChestCollected; }

    void SetFirstRoyalChestCollected() { _firstRoyalChestCollected = true; }

    // The id the mine was bound with; empty before the binding.
    const std::string& MineId() const { return _mineId; }

    // Binds the mine `mineId` to its chunks: a new mine gets a surface line and the first
    // chunks; a saved one whose current chunk was deprecated restarts from a surface line at
    // the same depth; saved shapes that do not fit are repaired with a warning. The source
    // must outlive the binding.
    void SetDataSource(const IChunkSource& source, std::string mineId);

    // The chunk editor's test mine: bound like SetDataSource, but holding only its surface line,
    // so that the grid given next to AddGrid comes first and the mine's own chunks after it.
    void BindForEditor(const IChunkSource& source, std::string mineId);

    // Starts a session, creating the record when there is none.
    void StartSession();
    // The record, starting a session first when there is none.
    MinigameSessionData& GetSessionData();
    // The end report, when there is a record.
    void EndSession() const;

    // Column x 0..5 of a buffered line.
    const Cell& GetCell(int x, int y);
    void SetCell(int x, int y, const Cell& cell);

    static bool IsInRange(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }

    // Within the window: reachable from the surface through open cells.
    bool IsAvailable(int x, int y);
    bool HasWayUp(int x) const;
    // An open, reachable cell in the window's last line.
    bool HasWayDown();
    bool IsRock(int x, int y);
    // A side joins a window neighbour of the same type and health; beyond the window only a rock
    // joins. A position outside the window reads as a rock of health 0.
    CellSideType CalculateCellSides(int x, int y);
    MineCellType GetType(int x, int y);

    // Fills `cells` (when given) with what the tool reaches from (x, y); true when it acts on
    // at least one of them.
    bool TrySelect(ResourceType tool, int x, int y, std::vector<CellSelection>* cells);
    void ApplyDamage(ResourceType tool, int x, int y, bool result);

    bool HasContentToCollect(int x, int y);
    void CollectCell(int x, int y);

    // Scrolls one line: the top line leaves, the depth grows by one.
    void RemoveLine();

    // The rewards of the distance reward just reached; none, with an error, before the first.
    [[nodiscard]] std::optional<std::vector<ResourceSet>> TryGetReward() const;

    void TryResetInterstitialDistance(int distance);

    // Appends the chunk's lines (columns of cells from the top) with groups and a royal (VIP)
    // chest placed and the groups resolved into resources.
    void AddGrid(const std::vector<std::vector<Cell>>& grid);

    template <class Self = Container>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_wayUpLine", &T::_wayUpLine),
                          Field("_lines", &T::_lines),
                          Field("_distance", &T::_distance),
                          Field("_currentChunk", &T::_currentChunk),
                          Field("_chunks", &T::_chunks),
                          Field("_chunksAdded", &T::_chunksAdded),
                          Field("_nextRewardIndex", &T::_nextRewardIndex),
                          Field("_rewardDistance", &T::_rewardDistance),
                          Field("_targetRewardDistance", &T::_targetRewardDistance),
                          Field("_firstRoyalChestCollected", &T::_firstRoyalChestCollected),
                          Field("_distanceToInterstitial", &T::_distanceToInterstitial),
                          Field("_sessionAnaliticsData", &T::_sessionAnaliticsData)};
    }

private:
    void NormaliseSavedShape();
    // The chests of a line that entered the window, reported at the given depth.
    void ReportChests(const Line& line, int depth) const;
    void AddFirstLine();
    void GetLines();
    void UpdateDistanceReward();
    void IncreaseDistance();
    int TargetOfReward(int index) const;
    std::vector<std::vector<Cell>> ProcessChunk(const std::vector<std::vector<Cell>>& source);
    Cell ProcessCell(const Cell& cell) const;
    Cell& CellAt(int x, int y);

    std::vector<bool> _wayUpLine;
    std::vector<Line> _lines;
    std::int32_t _distance = 0;
    std::optional<std::string> _currentChunk;
    std::vector<std::string> _chunks;
    std::int32_t _chunksAdded = 0;
    std::int32_t _nextRewardIndex = 0;
    std::int32_t _rewardDistance = 0;
    std::int32_t _targetRewardDistance = 0;
    bool _firstRoyalChestCollected = false;
    std::int32_t _distanceToInterstitial = 0;
    std::shared_ptr<MinigameSessionData> _sessionAnaliticsData;

    const IChunkSource* _dataSource = nullptr;
    std::string _mineId;
};

// The background regeneration of pickaxes and event pickaxes, shared by every mine.
class SharedContainer {
public:
    bool IsBackgroundToolMiningStarted() const { return _isBackgroundToolMiningStarted; }

    Runtime::DateTime StartBackgroundToolMiningTime() const {
        return _startBackgroundToolMiningTime;
    }

    std::int32_t MinedToolsCount() const { return _minedToolsCount; }

    void SetMinedToolsCount(std::int32_t value) { _minedToolsCount = value; }

    bool IsBackgroundEventToolMiningStarted() const { return _isBackgroundEventToolMiningStarted; }

    Runtime::DateTime StartBackgroundEventToolMiningTime() const {
        return _startBackgroundEventToolMiningTime;
    }

    std::int32_t EventMinedToolsCount() const { return _minedEventToolsCount; }

    void SetEventMinedToolsCount(std::int32_t value) { _minedEventToolsCount = value; }

    // Adds the pickaxes (283) regenerated since the interval's start, up to the cap, to the
    // save's "PlayerStorage"; the start moves by the intervals granted. Starts the timer when it
    // does not run. The count added.
    int UpdateToolRewards(GameSaveData& save, Runtime::DateTime now);
    // The same for event pickaxes (559), capped by the active event's mine cap (the normal cap
    // without an event).
    int UpdateEventToolRewards(GameSaveData& save, Runtime::DateTime now,
                               std::optional<int> eventCap);

    void ResetBackgroundToolMiningTime(Runtime::DateTime now);
    void ResetEventBackgroundToolMiningTime(Runtime::DateTime now);

    template <class Self = SharedContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{
            Field("_isBackgroundToolMiningStarted", &T::_isBackgroundToolMiningStarted),
            Field("_startBackgroundToolMiningTime", &T::_startBackgroundToolMiningTime),
            Field("_minedToolsCount", &T::_minedToolsCount),
            Field("_isBackgroundEventToolMiningStarted", &T::_isBackgroundEventToolMiningStarted),
            Field("_startBackgroundEventToolMiningTime", &T::_startBackgroundEventToolMiningTime),
            Field("_minedEventToolsCount", &T::_minedEventToolsCount)};
    }

private:
    bool _isBackgroundToolMiningStarted = false;
    Runtime::DateTime _startBackgroundToolMiningTime = Runtime::DateTime::MinValue();
    std::int32_t _minedToolsCount = 0;
    bool _isBackgroundEventToolMiningStarted = false;
    Runtime::DateTime _startBackgroundEventToolMiningTime = Runtime::DateTime::MinValue();
    std::int32_t _minedEventToolsCount = 0;
};

}  // namespace Game::MineMiniGame
