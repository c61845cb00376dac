#pragma once

// The contract between a repeatable mission's holder (a pass mission, a live-event or clan-race
// mission) and the logic that counts it. The logic watches one game signal and reports progress;
// the holder owns the progress, the target and the reward, and applies each report of the logic
// it holds. Kinds of other areas (the mine mini-game's) derive from the same base.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/daily_mission.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

enum class ProgressType : std::int32_t {
    // The value is an increment to add.
    Diff = 0,
    // The value is the new progress.
    Value = 1,
};

class DailyMissionLogic : public std::enable_shared_from_this<DailyMissionLogic> {
public:
    Runtime::Event<DailyMissionLogic&, int, ProgressType> ProgressChanged;

    DailyMissionLogic() = default;
    DailyMissionLogic(const DailyMissionLogic&) = delete;
    DailyMissionLogic& operator=(const DailyMissionLogic&) = delete;
    virtual ~DailyMissionLogic() = default;

    // Attaches to the watched signal; detaching when not attached does nothing.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // The progress a holder without progress starts from.
    virtual int GetInitialProgress() { return 0; }

    // The holder finished its mission: a kind may take what the mission consumes.
    virtual void Complete(int target) { (void)target; }

    // Drops every listener, then detaches, so that a late signal reaches nobody.
    void Dispose() {
        ProgressChanged.Clear();
        Unsubscribe();
    }

protected:
    // Kinds report through this, as the last thing their signal handler does: a holder may drop
    // the logic while it hears the report, so the logic is kept alive until the raise returns.
    void InvokeProgressChanged(int value, ProgressType type) {
        if (ProgressChanged.Empty()) {
            return;
        }
        const std::shared_ptr<DailyMissionLogic> keepAlive = weak_from_this().lock();
        ProgressChanged.Raise(*this, value, type);
    }
};

// A mission holder that a logic can be bound to.
class IPassMission {
public:
    virtual ~IPassMission() = default;

    virtual const DailyMission& Mission() const = 0;
    virtual int Progress() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual std::vector<ResourceType> GetActiveResources() const = 0;
    virtual AIEnemyType GetActiveEnemy() const = 0;
    virtual MineCellType GetActiveMineBlockType() const = 0;
    // Remembers the logic, subscribes it and listens to its reports.
    virtual void BindLogic(std::shared_ptr<DailyMissionLogic> logic) = 0;
    // Stops listening, unsubscribes the logic and forgets it.
    virtual void UnbindLogic() = 0;
};

}  // namespace Game
