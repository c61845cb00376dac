/*
 * Binds one task card to the mission the race manager reports as active. Start subscribes to the
 * manager, and its status, availability and active-mission events all lead to TryConnectMission,
 * which takes the old card away before it connects a mission and registers a card for it. Two more
 * subscriptions, on the connected mission itself, keep the card's value and state current until
 * the next connection. Those handlers do nothing while there is no card.
 */
#include "regatta/regatta_mission_task_card_handler.h"

#include <functional>

#include "missions/passes/mission_focus_handler.h"
#include "missions/story/mission_services.h"
#include "missions/story/task_card_data.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"

namespace Game::Regatta {

// Asks the manager anew at each call, since availability and the active mission both change while
// the handler lives; without a manager the answer is no.
bool RegattaMissionTaskCardHandler::CanShowMission() const {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    return manager && manager->IsRegattaAvailable() && manager->ActiveMission();
}

void RegattaMissionTaskCardHandler::Start() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        return;
    }
    // Set before the connection at the end of Start, because TryConnectMission returns at once
    // while this is false. It stays false when there was no manager to subscribe to.
    _started = true;
    // Completion only takes the card off the list: _card and _mission stay set until the next
    // connection, so TaskCard goes on returning the same card.
    _missionCompleted = manager->MissionCompleted.Subscribe(
        [this](const std::shared_ptr<RegattaMission>&) { RemoveCard(); });
    _statusUpdated = manager->RegattaStatusUpdated.Subscribe(
        [this](const std::optional<RegattaStatus>&) { ConnectActiveMission(); });
    _availability =
        manager->RegattaAvailabilityUpdated.Subscribe([this] { ConnectActiveMission(); });
    _activeMissionChanged = manager->ActiveMissionChanged.Subscribe(
        [this](const std::shared_ptr<RegattaMission>& mission) { TryConnectMission(mission); });
    // The subscriptions tell of later changes only, so a mission already held at this point has to
    // be fetched.
    ConnectActiveMission();
}

void RegattaMissionTaskCardHandler::OnDestroy() {
    // The handlers capture this, so the subscriptions are dropped before the object goes.
    _missionCompleted = {};
    _statusUpdated = {};
    _availability = {};
    _activeMissionChanged = {};
    _missionState = {};
    _missionProgress = {};
}

void RegattaMissionTaskCardHandler::ConnectActiveMission() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    // A null mission is passed on purpose when there is no manager: it still disconnects the one
    // held before.
    TryConnectMission(manager ? manager->ActiveMission() : nullptr);
}

void RegattaMissionTaskCardHandler::RemoveCard() {
    if (_card) {
        MissionServices::Current().RemoveTaskCardData(TaskCardType::RegattaMission,
                                                      _card->MissionId);
    }
}

// There is no check for the same mission coming in again: a status update with an unchanged
// mission also replaces the card, with its values read afresh.
void RegattaMissionTaskCardHandler::TryConnectMission(
    const std::shared_ptr<RegattaMission>& mission) {
    if (!_started) {
        return;
    }
    if (_mission) {
        // Must come before _card is reset, as the removal reads the mission id from the card.
        RemoveCard();
        _missionState = {};
        _missionProgress = {};
        _mission.reset();
        _card.reset();
    }
    // Checked only after the old card is gone, so a race that becomes unavailable leaves no card
    // behind.
    if (!mission || !CanShowMission()) {
        return;
    }
    _mission = mission;
    _missionState =
        _mission->StateChanged.Subscribe([this](RegattaMission&, RegattaMission::State state) {
            OnStateChanged(static_cast<int>(state));
        });
    _missionProgress = _mission->ProgressChanged.Subscribe([this](int) {
        // The event's value is ignored in favour of ShownProgress, which stops at the target while
        // the raw count may pass it.
        if (_card && _mission) {
            _card->UpdateValue(_mission->ShownProgress());
        }
    });
    MissionServices::Current().AddTaskCardData(TaskCard(), false);
}

// Returns the kept card if there is one, so TryConnectMission must reset _card to get a card for
// another mission.
std::shared_ptr<TaskCardData> RegattaMissionTaskCardHandler::TaskCard() {
    if (_card || !_mission) {
        return _card;
    }
    const RegattaMissionRecord& record = *_mission->Record();
    _card = std::make_shared<TaskCardData>();
    _card->Type = TaskCardType::RegattaMission;
    _card->MissionId = record.Id.value_or("");
    _card->DescriptionKey = record.Name.value_or("");
    _card->CurrentValue = _mission->ShownProgress();
    _card->TargetValue = record.Task ? record.Task->Target : 0;
    _card->TipAction = [this](std::function<void()> callback) {
        if (!_mission) {
            // The callback runs even with nothing to point at, so whoever waits for it can go on.
            if (callback) {
                callback();
            }
            return;
        }
        MissionFocusHandler::TryShowHint(
            &_mission->Resources(), _mission->Type(),
            _mission->GetTargetEnemy().value_or(AIEnemyType{}), {},
            [callback](auto&&...) {
                if (callback) {
                    callback();
                }
            },
            true);
    };
    _card->GetRewardAction = [this](std::function<void()> callback) {
        OpenRaceScreen(callback);
    };
    _card->FailedAction = [this](std::function<void()> callback) {
        OpenRaceScreen(callback);
    };
    _card->IsAutoGetReward = false;
    _card->IsUpgradeMission = false;
    _card->ColorSet = TaskCardColorSetType::RegattaMission;
    _card->ShouldWaitUntilRemoved = true;
    _card->ExpirationTime = _mission->ExpirationTime();
    const RegattaMission::State state = _mission->GetMissionState();
    if (state == RegattaMission::State::Completed) {
        _card->SetState(0, TaskCardStateType::Performed);
    } else if (state == RegattaMission::State::Expired) {
        _card->SetState(0, TaskCardStateType::Failed);
    }
    return _card;
}

// The state travels as an int because the header only forward-declares RegattaMission and cannot
// name its nested State.
void RegattaMissionTaskCardHandler::OnStateChanged(int state) {
    if (!_card) {
        return;
    }
    if (state == static_cast<int>(RegattaMission::State::Completed)) {
        _card->SetState(StateDelay, TaskCardStateType::Performed);
    } else if (state == static_cast<int>(RegattaMission::State::Expired)) {
        _card->SetState(StateDelay, TaskCardStateType::Failed);
    } else if (state == static_cast<int>(RegattaMission::State::InProgressByMe)) {
        // Fallen back below its target: a hand-in's wood spent meanwhile.
        _card->SetState(StateDelay, TaskCardStateType::None);
    }
}

// The flag keeps a second press from opening the screen again until the manager runs the function
// given to it. The caller's callback does not wait for that: it runs right away, whether or not a
// screen was requested.
void RegattaMissionTaskCardHandler::OpenRaceScreen(const std::function<void()>& callback) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!_isScreenOpen && manager) {
        _isScreenOpen = true;
        // Held as a Ref and tested inside the lambda, since this object may be destroyed before
        // the lambda runs.
        const auto self = Engine::Ref<RegattaMissionTaskCardHandler>::From(this);
        static_cast<void>(manager->TryOpenRegattaScreen([self] {
            if (self) {
                self->_isScreenOpen = false;
            }
        }));
    }
    if (callback) {
        callback();
    }
}

}  // namespace Game::Regatta
