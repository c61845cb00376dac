#pragma once

// Keeps a HUD task card for the race mission the player holds while the race is available: its
// progress follows the mission, it turns performed or failed 0.2 s after the mission completes
// or expires (at once for a mission already so when the card is made), its tip leads to where
// the task is done, and its reward and failed buttons open the race screen.

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {
class TaskCardData;
}

namespace Game::Regatta {

class RegattaMission;

class RegattaMissionTaskCardHandler final : public Engine::Behaviour {
public:
    static constexpr float StateDelay = 0.2f;

    // The card of the connected mission, made on first use; none without one.
    std::shared_ptr<TaskCardData> TaskCard();
    [[nodiscard]] bool CanShowMission() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TryConnectMission(const std::shared_ptr<RegattaMission>& mission);
    void ConnectActiveMission();
    void RemoveCard();
    void OnStateChanged(int state);
    void OpenRaceScreen(const std::function<void()>& callback);

    std::shared_ptr<RegattaMission> _mission;
    std::shared_ptr<TaskCardData> _card;
    bool _isScreenOpen = false;
    bool _started = false;
    Runtime::ScopedSubscription _missionState;
    Runtime::ScopedSubscription _missionProgress;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _statusUpdated;
    Runtime::ScopedSubscription _activeMissionChanged;
    Runtime::ScopedSubscription _availability;
};

RUNTIME_TYPE_NAME(RegattaMissionTaskCardHandler, "Game.Regatta.RegattaMissionTaskCardHandler");

}  // namespace Game::Regatta
