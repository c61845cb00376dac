/*
 * Swaps counting logics in a fixed order: the old one is let go, the new one subscribed, and only
 * then is its progress event heard.
 */
#include "missions/passes/mission_logic_binding.h"

#include <utility>

namespace Game {

void MissionLogicBinding::Bind(std::shared_ptr<DailyMissionLogic> logic, Report report) {
    Unbind();
    if (!logic) {
        return;
    }
    _logic = std::move(logic);
    _logic->Subscribe();
    _progressChanged = _logic->ProgressChanged.Subscribe(
        [this, report = std::move(report)](DailyMissionLogic& from, int value, ProgressType type) {
            // A logic dropped meanwhile may still be heard once.
            if (&from == _logic.get()) {
                report(value, type);
            }
        });
}

void MissionLogicBinding::Unbind() {
    if (!_logic) {
        return;
    }
    // Moved out first, so a report raised during the teardown no longer matches `_logic` and is
    // dropped.
    const std::shared_ptr<DailyMissionLogic> logic = std::move(_logic);
    _progressChanged.Reset();
    logic->Unsubscribe();
}

}  // namespace Game
