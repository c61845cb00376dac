#pragma once

// A mission holder's hold on its counting logic: at most one logic is bound, it is subscribed
// while bound, and only its own reports reach the holder.

#include <functional>
#include <memory>

#include "missions/passes/daily_mission_logic.h"
#include "platform/runtime/event.h"

namespace Game {

class MissionLogicBinding {
public:
    using Report = std::function<void(int value, ProgressType type)>;

    MissionLogicBinding() = default;
    MissionLogicBinding(const MissionLogicBinding&) = delete;
    MissionLogicBinding& operator=(const MissionLogicBinding&) = delete;

    ~MissionLogicBinding() { Unbind(); }

    // Unbinds the old logic, then subscribes the new one (none binds nothing).
    void Bind(std::shared_ptr<DailyMissionLogic> logic, Report report);
    // Stops listening, unsubscribes the logic and forgets it.
    void Unbind();

    bool HasLogic() const { return _logic != nullptr; }

private:
    std::shared_ptr<DailyMissionLogic> _logic;
    Runtime::ScopedSubscription _progressChanged;
};

}  // namespace Game
