#pragma once

// The season's clock: one countdown to the end of the race's current state, restarted by every
// status of another season (or when it is not running). When a season ends the race screens
// close and the race waits InterseasonSyncDelay seconds in its synchronizing state, as after a
// pause; when that wait ends the race loads again, forced, for the server's next state.

#include <memory>
#include <optional>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"

namespace Loomwork::Timer {
class TweenTimerController;
}

namespace Game::Regatta {

class RegattaManager;
struct RegattaStatus;

class RegattaStateHelper {
public:
    explicit RegattaStateHelper(RegattaManager& manager);
    ~RegattaStateHelper();

    RegattaStateHelper(const RegattaStateHelper&) = delete;
    RegattaStateHelper& operator=(const RegattaStateHelper&) = delete;

    [[nodiscard]] bool IsTimerRunning() const;

private:
    void OnStatusUpdated(const std::optional<RegattaStatus>& status);
    void RestartStateEndTimer(Runtime::DateTime stateEndTime);
    void OnStateTimerEnded();

    RegattaManager& _manager;
    std::unique_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _statusUpdated;
    Runtime::ScopedSubscription _ended;
};

}  // namespace Game::Regatta
