#pragma once

// The season's clock: one countdown to the end of the race's current state, restarted by every
// status of another season (or when it is not running). When a season ends the race screens
// close and the race waits InterseasonSyncDelay seconds in its synchronizing state, as after a
// pause; when that wait ends the race loads again, forced, for the server's next state. A status
// that still gives the ended season's end (the server's tick comes late) starts no new season:
// the race waits once more.
//
// A season the player could race in ends with its finish screen, queued as an island action
// once no race screen is open and the player is on an island: from the clock, or, for a season
// that ended while the game was closed, from the season change. One end popup waits at a time,
// and no season's finish screen shows twice.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"

namespace Loomwork::Timer {
class TweenTimerController;
}

namespace Game::Regatta {

class RegattaManager;
struct RegattaStatus;

class RegattaStateHelper {
public:
    // How often, in game time, the end popup looks whether the finish screen may open.
    static constexpr float EndPopupCheckSeconds = 0.5f;

    explicit RegattaStateHelper(RegattaManager& manager);
    ~RegattaStateHelper();

    RegattaStateHelper(const RegattaStateHelper&) = delete;
    RegattaStateHelper& operator=(const RegattaStateHelper&) = delete;

    [[nodiscard]] bool IsTimerRunning() const;

    // The season change's step for the season `endedSeasonId` that ended: its end popup when the
    // player could compete in it, unless one is pending or that season's end was presented.
    void ExecuteRegattaEndSeasonLogic(bool wasUserCompeting, Runtime::Guid endedSeasonId);

    [[nodiscard]] bool IsEndPopupPending() const { return _popupRoutine.IsRunning(); }

    // No race screen is open and the player is on an island or a distant island.
    [[nodiscard]] static bool CanOpenFinishScreen();

private:
    void OnStatusUpdated(const std::optional<RegattaStatus>& status);
    void RestartStateEndTimer(Runtime::DateTime stateEndTime);
    void OnStateTimerEnded();
    void ShowEndPopup(Runtime::Guid seasonId);
    static Engine::Routine EndPopup(std::optional<std::string> clanName, int rank,
                                    Runtime::Guid seasonId);

    RegattaManager& _manager;
    std::unique_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Engine::RoutineHandle _popupRoutine;
    // The season whose end popup this helper started last, so that the season change after the
    // clock's end does not present it again.
    Runtime::Guid _presentedSeasonId;
    Runtime::ScopedSubscription _statusUpdated;
    Runtime::ScopedSubscription _ended;
};

}  // namespace Game::Regatta
