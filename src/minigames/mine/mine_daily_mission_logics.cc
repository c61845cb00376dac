/*
 * Turns the mine's events into progress on daily missions. The base constructor splits the
 * mission's parameter into mine ids, and each Subscribe listens to one event, drops other mines
 * and reports a difference to add, not a total. The handlers capture `this`, so a subscription
 * must not outlive its logic.
 */
#include "minigames/mine/mine_daily_mission_logics.h"

#include <algorithm>
#include <cctype>

#include "minigames/mine/mine_mini_game_base.h"

namespace Game {
namespace {

// Blank text leaves `first` at the end and `last` at the beginning, so the comparison fails and an
// empty string is returned instead of an invalid range.
std::string MineMissionTrimmed(const std::string& text) {
    const auto blank = [](unsigned char c) {
        return std::isspace(c) != 0;
    };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

// "a;b" gives "a" and "b". Empty text still gives one empty id, which ContainMiniGameId reads as
// no restriction. Only the ends of the whole text are trimmed, not the ids around a ';'.
MineDailyMissionLogicBase::MineDailyMissionLogicBase(const std::string& parameter) {
    const std::string ids = MineMissionTrimmed(parameter);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = ids.find(';', start);
        _miniGameId.push_back(ids.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

// An empty first id accepts every mine; otherwise the id must match exactly.
bool MineDailyMissionLogicBase::ContainMiniGameId(const std::string& mineId) const {
    return _miniGameId.empty() || _miniGameId.front().empty()
           || std::find(_miniGameId.begin(), _miniGameId.end(), mineId) != _miniGameId.end();
}

// None and Empty both stand for any type of cell.
bool MineDestroyBlocksDailyMissionLogic::ContainCellType(MineCellType type) const {
    return _cellType == MineCellType::None || _cellType == MineCellType::Empty || _cellType == type;
}

void MineDestroyBlocksDailyMissionLogic::Subscribe() {
    _heard = MineMiniGameBase::OnCellDestroy().Subscribe([this](const MineCellDestroyData& data) {
        if (ContainMiniGameId(data.MinigameId) && ContainCellType(data.Cell.Type)) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

void MineDigDepthDailyMissionLogic::Subscribe() {
    _heard = MineMiniGameBase::DepthChanged().Subscribe(
        [this](const std::string& mineId, int previous, int depth) {
            if (ContainMiniGameId(mineId)) {
                // Going from depth 6 to 7 adds 1; a jump from 3 to 6 adds 3 in one report.
                InvokeProgressChanged(depth - previous, ProgressType::Diff);
            }
        });
}

void MineOpenChestsDailyMissionLogic::Subscribe() {
    _heard = MineMiniGameBase::FieldChestOpened().Subscribe([this](const std::string& mineId) {
        if (ContainMiniGameId(mineId)) {
            InvokeProgressChanged(1, ProgressType::Diff);
        }
    });
}

// `cellType` matters only for block missions. Other mission types give null, so the caller must
// check the result.
std::shared_ptr<DailyMissionLogic> CreateMineDailyMissionLogic(DailyMission::MissionType type,
                                                               const std::string& parameter,
                                                               MineCellType cellType) {
    switch (type) {
    case DailyMission::MissionType::MineDestroyBlocks:
        return std::make_shared<MineDestroyBlocksDailyMissionLogic>(parameter, cellType);
    case DailyMission::MissionType::MineDigDepth:
        return std::make_shared<MineDigDepthDailyMissionLogic>(parameter);
    case DailyMission::MissionType::MineOpenChests:
        return std::make_shared<MineOpenChestsDailyMissionLogic>(parameter);
    default:
        return nullptr;
    }
}

}  // namespace Game
