#pragma once

// A farm-pass mission at work: the save's record of it (target, progress, claim) with the
// counting logic bound to it. Progress reaching the target unbinds the logic and completes the
// mission once; a claim marks the record and is announced to the pass missions manager.

#include <memory>
#include <string>
#include <vector>

#include "missions/passes/daily_mission_logic.h"
#include "missions/passes/mission_logic_binding.h"
#include "platform/runtime/event.h"
#include "save/active_pass_mission.h"

namespace Game {

class PassMissionHolder final : public IPassMission {
public:
    // The record reached its target.
    Runtime::Event<PassMissionHolder&> WasCompleted;
    // The reward was claimed (isManual: by the player rather than by the day's refresh).
    Runtime::Event<PassMissionHolder&, bool> WasRewardTaken;

    explicit PassMissionHolder(std::shared_ptr<ActivePassMission> record);
    PassMissionHolder(const PassMissionHolder&) = delete;
    PassMissionHolder& operator=(const PassMissionHolder&) = delete;
    ~PassMissionHolder() override;

    const std::shared_ptr<ActivePassMission>& Record() const { return _record; }

    const std::string& Id() const { return _record->Id(); }

    // The name of the mission's type, as analytics names it.
    std::string AnalyticsId() const;

    int Target() const { return _record->Target(); }

    bool IsPremium() const { return _record->IsPremium(); }

    bool RewardWasTaken() const { return _record->RewardWasTaken(); }

    // Through the record, which caps it at the target.
    void SetProgress(int value) { _record->SetProgress(value); }

    // When completed: the record's claim flag, then WasRewardTaken.
    void TakeReward(bool isManual);

    // The progress set to the target (or moved by `diff`); a completed mission only logs a
    // warning.
    void ForceComplete();
    void AddProgressDebug(int diff);

    const DailyMission& Mission() const override { return _record->Mission(); }

    int Progress() const override { return _record->Progress(); }

    bool IsCompleted() const override { return _record->IsCompleted(); }

    // None when the record lists no resources, all of them when it takes them at once, else the
    // chosen one.
    std::vector<ResourceType> GetActiveResources() const override;

    AIEnemyType GetActiveEnemy() const override { return Mission().Enemy(); }

    MineCellType GetActiveMineBlockType() const override {
        return Mission().DestroyMineBlockType();
    }

    void BindLogic(std::shared_ptr<DailyMissionLogic> logic) override;

    void UnbindLogic() override { _logic.Unbind(); }

    bool HasLogic() const { return _logic.HasLogic(); }

private:
    void OnRecordCompleted(ActivePassMission& record);
    void OnProgressChanged(int value, ProgressType type);

    std::shared_ptr<ActivePassMission> _record;
    Runtime::ScopedSubscription _recordCompleted;
    MissionLogicBinding _logic;
};

}  // namespace Game
