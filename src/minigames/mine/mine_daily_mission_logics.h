#pragma once

// The repeatable missions that ask for digging in a mine: cells of a type destroyed, lines
// scrolled, field chests opened. Each listens to the mine controller's republished events between
// Subscribe and Unsubscribe, from any mine its parameter names: mine ids joined by ";" (blanks
// around the whole trimmed); an empty parameter counts every mine.

#include <memory>
#include <string>
#include <vector>

#include "missions/passes/daily_mission_logic.h"
#include "platform/runtime/event.h"
#include "settings/daily_mission.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

class MineDailyMissionLogicBase : public DailyMissionLogic {
public:
    // Whether the mission counts the mine.
    [[nodiscard]] bool ContainMiniGameId(const std::string& mineId) const;

protected:
    explicit MineDailyMissionLogicBase(const std::string& parameter);

    Runtime::ScopedSubscription _heard;

private:
    std::vector<std::string> _miniGameId;
};

// One a destroyed cell of the type (any type for None or Empty).
class MineDestroyBlocksDailyMissionLogic final : public MineDailyMissionLogicBase {
public:
    MineDestroyBlocksDailyMissionLogic(const std::string& parameter, MineCellType cellType)
        : MineDailyMissionLogicBase(parameter)
        , _cellType(cellType) {}

    [[nodiscard]] bool ContainCellType(MineCellType type) const;

    void Subscribe() override;

    void Unsubscribe() override { _heard.Reset(); }

private:
    MineCellType _cellType;
};

// One a scrolled line.
class MineDigDepthDailyMissionLogic final : public MineDailyMissionLogicBase {
public:
    explicit MineDigDepthDailyMissionLogic(const std::string& parameter)
        : MineDailyMissionLogicBase(parameter) {}

    void Subscribe() override;

    void Unsubscribe() override { _heard.Reset(); }
};

// One a field chest whose loot has shown (distance chests do not count).
class MineOpenChestsDailyMissionLogic final : public MineDailyMissionLogicBase {
public:
    explicit MineOpenChestsDailyMissionLogic(const std::string& parameter)
        : MineDailyMissionLogicBase(parameter) {}

    void Subscribe() override;

    void Unsubscribe() override { _heard.Reset(); }
};

// The logic of a mine mission type; none for the kinds another area counts (the mine pass's
// level).
[[nodiscard]] std::shared_ptr<DailyMissionLogic>
CreateMineDailyMissionLogic(DailyMission::MissionType type, const std::string& parameter,
                            MineCellType cellType);

}  // namespace Game
