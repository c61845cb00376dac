#pragma once

// A live event's daily mission at work: the save's record of it with the counting logic bound to
// it. The logic's reports move the record's progress; a record that reaches its target drops the
// logic before its completion is announced.

#include <memory>
#include <vector>

#include "missions/passes/daily_mission_logic.h"
#include "missions/passes/mission_logic_binding.h"
#include "platform/runtime/event.h"
#include "save/game_event_active_mission.h"

namespace Game {

class GameEventMissionHolder final : public IPassMission {
public:
    // A report of the bound logic was applied (the progress may be unchanged when locked).
    Runtime::Event<GameEventMissionHolder&> ProgressChanged;

    explicit GameEventMissionHolder(std::shared_ptr<GameEventActiveMission> record);
    GameEventMissionHolder(const GameEventMissionHolder&) = delete;
    GameEventMissionHolder& operator=(const GameEventMissionHolder&) = delete;
    ~GameEventMissionHolder() override;

    const std::shared_ptr<GameEventActiveMission>& Record() const { return _record; }

    const DailyMission& Mission() const override { return _record->Mission(); }

    int Progress() const override { return _record->Progress(); }

    bool IsCompleted() const override { return _record->IsCompleted(); }

    std::vector<ResourceType> GetActiveResources() const override {
        return _record->GetActiveResources();
    }

    AIEnemyType GetActiveEnemy() const override { return _record->GetActiveEnemy(); }

    MineCellType GetActiveMineBlockType() const override {
        return _record->GetActiveMineBlockType();
    }

    void BindLogic(std::shared_ptr<DailyMissionLogic> logic) override;

    void UnbindLogic() override { _logic.Unbind(); }

    bool HasLogic() const { return _logic.HasLogic(); }

private:
    void OnProgressChanged(int value, ProgressType type);

    std::shared_ptr<GameEventActiveMission> _record;
    Runtime::ScopedSubscription _recordCompleted;
    MissionLogicBinding _logic;
};

}  // namespace Game
