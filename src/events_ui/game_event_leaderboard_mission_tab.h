#pragma once

// The missions tab of the challenge screen: one card per challenge slot, made from the template
// under the container when the tab is first selected, the running mission's card selected. A
// card's tap selects its slot through the challenge: a completed mission is collected, a failed
// one replaced, an unlocked slot selected (the screen then shows the buttons its mission
// allows), a locked one clears the selection. The screen's start, cancel and complete buttons
// act on the selected card. Two seconds after each selection of the tab the first card whose
// mission is not started pulses, until any card is tapped; while the selected mission is not
// completed, the completed cards pulse. The panel below the cards details the selected slot.
//
//     tab->InitializeTab(controller, screen);

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class GameEventActiveChallengeMission;
class GameEventLeaderboardChallengeMissionSlotData;
class GameEventLeaderboardMissionView;
class GameEventLeaderboardScreen;
class GameEventLeaderboardSelectedMissionView;
class GameEventsController;

class GameEventLeaderboardMissionTab final : public Engine::Behaviour {
public:
    using Slot = GameEventLeaderboardChallengeMissionSlotData;
    using Mission = GameEventActiveChallengeMission;

    static constexpr float kIdleDelaySeconds = 2;

    GameEventLeaderboardMissionTab();
    ~GameEventLeaderboardMissionTab() override;

    // Builds the page the first time; every time, the idle pulse's wait starts again.
    void InitializeTab(std::weak_ptr<GameEventsController> controller,
                       GameEventLeaderboardScreen& screen);

    void TryStartSelectedMission();
    void TryCancelSelectedMission();
    void TryCompleteSelectedMission();
    // Only a completed mission pays: a second tap, or a selection of a slot already paid,
    // changes nothing.
    void GetReward(Slot& slot);
    void ResetSlotSelection();

    void UpdateCompleteEffects();
    void StopCompleteEffects();
    void TryStartIdleAnimation();

    const std::vector<Engine::Ref<GameEventLeaderboardMissionView>>& Cards() const {
        return _cards;
    }

    const Engine::Ref<GameEventLeaderboardMissionView>& SelectedCard() const {
        return _currentMissionView;
    }

    const Engine::Ref<GameEventLeaderboardSelectedMissionView>& SelectedMissionPanel() const {
        return _selectedMissionView;
    }

    template <class Self = GameEventLeaderboardMissionTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionViewTemplate", &Self::_missionViewTemplate),
                          Field("_missionViewsContainer", &Self::_missionViewsContainer),
                          Field("_selectedMissionView", &Self::_selectedMissionView)};
    }

protected:
    // Losing focus stops the cards' animations and lets them idle again; regaining it restarts
    // the idle wait and redraws the selection.
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    void OnSlotSelected(Slot& slot);
    void OnMissionStateChanged(Mission& mission);
    void OnSlotStateChanged(Slot& slot);
    void OnCardTapped();
    Engine::Routine StartIdleAnimationDelayed();

    Engine::Ref<GameEventLeaderboardMissionView> _missionViewTemplate;
    Engine::Ref<Engine::SceneObject> _missionViewsContainer;
    Engine::Ref<GameEventLeaderboardSelectedMissionView> _selectedMissionView;

    std::weak_ptr<GameEventsController> _controller;
    GameEventLeaderboardScreen* _screen = nullptr;
    std::vector<Engine::Ref<GameEventLeaderboardMissionView>> _cards;
    Engine::Ref<GameEventLeaderboardMissionView> _currentMissionView;
    // Set once a card was tapped: no card idles again until the tab is left.
    bool _anyCardTapped = false;
    bool _isInitialized = false;
    Engine::RoutineHandle _idleRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardMissionTab, "Game.GameEventLeaderboardMissionTab");

// The conversions of the tab's fields compile once, in game_event_leaderboard_mission_tab.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardMissionTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardMissionTab);

}  // namespace Game
