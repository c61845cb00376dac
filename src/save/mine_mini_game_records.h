#pragma once

// The saved records of the mine mini-game: one mine's grid of cells with its depth, chunk queue,
// distance-reward progress and session counters, and the record all mines share for the
// background regeneration of pickaxes. The mine game's controller drives them; the save creates
// and keeps them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"
#include "settings/mine_mini_game_types.h"

namespace Game::MineMiniGame {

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

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Type", &Cell::Type),
                          Field("ContentType", &Cell::ContentType),
                          Field("ResourceType", &Cell::ResourceType),
                          Field("Count", &Cell::Count),
                          Field("ResourceGroup", &Cell::ResourceGroup),
                          Field("SpecialContentType", &Cell::SpecialContentType),
                          Field("Health", &Cell::Health),
                          Field("RoomType", &Cell::RoomType),
                          Field("HiddenContent", &Cell::HiddenContent)};
    }
};

// The analytics counters of a mine's sessions that outlive a run.
class MinigameSessionData {
public:
    std::int32_t SessionNum() const { return _sessionNum; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = MinigameSessionData;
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
    std::int32_t _sessionNum = 0;
    std::int32_t _toolUseNum = 0;
    std::int32_t _toolsShowBuyNum = 0;
    std::int32_t _progressChestNum = 0;
    MineCellType _lastBlockType = MineCellType::None;
    std::int32_t _lastBlockIndex = -1;
    std::int32_t _lastBlockDepth = -1;
    TolerantEnumMap<Game::ResourceType, std::int32_t> _toolsBuy;
};

// The state of one mine. Line 0 is the top visible line; lines below the window are buffered.
class Container {
public:
    using Line = std::vector<Cell>;

    const std::vector<Line>& Lines() const { return _lines; }

    std::int32_t Distance() const { return _distance; }

    const std::vector<std::string>& Chunks() const { return _chunks; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Container;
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

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = SharedContainer;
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
