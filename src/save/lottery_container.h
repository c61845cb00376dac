#pragma once

// The saved board of one lottery: a five-by-five grid of cells hiding common rewards, the main
// rewards of the five rows, the five columns and the two diagonals with their states, the step
// allowance of the current interval, the free spins and the main rewards ever collected. Reward
// entries are indexes into the lottery preset's reward lists. The lottery game draws the board
// and plays the steps (LotteryModel, the only writer); the save keeps the record.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"

namespace Game::Lottery {

inline constexpr int FieldSize = 5;

enum class CellState : std::int32_t {
    Locked = 0,
    Unlocked = 1,
    Collected = 2,
};
RUNTIME_TYPE_NAME(CellState, "Game.Lottery.CellState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CellState);

class LotteryModel;

class Container {
public:
    template <class T>
    using Grid = std::vector<std::vector<T>>;

    Container() = default;
    // A board of that lottery with every cell and line reward locked and every chance 1; its
    // rewards are drawn by the lottery game.
    explicit Container(std::string id);

    const std::string& Id() const { return _id; }

    int Size() const { return FieldSize; }

    // Cells by [x][y]: x the column from the left, y the row from the bottom.
    const Grid<std::int32_t>& GridRewards() const { return _gridRewards; }

    const Grid<CellState>& GridRewardStates() const { return _gridRewardStates; }

    const Grid<float>& GridRewardChances() const { return _gridRewardChances; }

    // Rows 0..4 and the main diagonal last; columns 0..4 and the anti-diagonal last.
    const std::vector<std::int32_t>& RowRewards() const { return _rowRewards; }

    const std::vector<CellState>& RowRewardStates() const { return _rowRewardStates; }

    const std::vector<std::int32_t>& ColumnRewards() const { return _columnRewards; }

    const std::vector<CellState>& ColumnRewardStates() const { return _columnRewardStates; }

    std::int32_t LastTimeUpdate() const { return _lastTimeUpdate; }

    bool IsAnimationEnabled() const { return _isAnimationEnabled; }

    void SetAnimationEnabled(bool value) { _isAnimationEnabled = value; }

    bool IsFirstRun() const { return _isFirstRun; }

    void FirstRunInitiated() { _isFirstRun = false; }

    template <class Self = Container>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_id", &T::_id),
                          Field("_gridRewards", &T::_gridRewards),
                          Field("_gridRewardStates", &T::_gridRewardStates),
                          Field("_gridRewardChances", &T::_gridRewardChances),
                          Field("_rowRewards", &T::_rowRewards),
                          Field("_rowRewardStates", &T::_rowRewardStates),
                          Field("_columnRewards", &T::_columnRewards),
                          Field("_columnRewardStates", &T::_columnRewardStates),
                          Field("_lastTimeUpdate", &T::_lastTimeUpdate),
                          Field("_awailableSteps", &T::_awailableSteps),
                          Field("_collectedMainRewardList", &T::_collectedMainRewardList),
                          Field("_isAnimationEnabled", &T::_isAnimationEnabled),
                          Field("_isFirstRun", &T::_isFirstRun),
                          Field("_freeSpinsLeft", &T::_freeSpinsLeft),
                          Field("_firstFreeSpins", &T::_firstFreeSpins)};
    }

private:
    friend class LotteryModel;

    std::string _id;
    Grid<std::int32_t> _gridRewards;
    Grid<CellState> _gridRewardStates;
    Grid<float> _gridRewardChances;
    std::vector<std::int32_t> _rowRewards;
    std::vector<CellState> _rowRewardStates;
    std::vector<std::int32_t> _columnRewards;
    std::vector<CellState> _columnRewardStates;
    // Unix seconds (UTC) of the start of the current step interval.
    std::int32_t _lastTimeUpdate = 0;
    // -1: never set.
    std::int32_t _awailableSteps = -1;
    Runtime::OrderedSet<std::int32_t> _collectedMainRewardList;
    bool _isAnimationEnabled = true;
    bool _isFirstRun = true;
    // Negative: not set yet, read as _firstFreeSpins.
    std::int32_t _freeSpinsLeft = -1;
    std::int32_t _firstFreeSpins = 1;
};

}  // namespace Game::Lottery
