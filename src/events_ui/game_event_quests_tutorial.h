#pragma once

// The main event screen's walk through the event's daily missions, once per event when the
// event's missions ask for it: a finger shows the Quests tab, then the take button of the login
// mission "xmas-login" once it is complete, then the Pass tab; reaching the pass (or, for an
// event without a pass, taking the login reward) saves the walk as done. Its finger is the
// tutorial layer's one pointer, as every guide's.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class GameEventActiveMission;
class GameEventScreenBase;
class GameEventScreenPagesController;
class GameEventsController;

class GameEventQuestsTutorial final : public Engine::Behaviour {
public:
    static constexpr const char* kLoginMissionId = "xmas-login";
    static constexpr float kStartDelaySeconds = 0.5f;

    // Done, or not asked for by the running event's missions.
    bool IsCompleted() const;

    // Where the finger goes for the selected page; nothing once the walk is done.
    void ManageVisibility();

    template <class Self = GameEventQuestsTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEventScreen", &Self::_gameEventScreen),
                          Field("_tutorialFingerPivot", &Self::_tutorialFingerPivot)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Begin();
    bool HasSection(GameEventScreenSectionType section) const;
    void PointAtTab(GameEventScreenSectionType section);
    void OnLoginRewardTaken();
    // Saves the walk as done and takes the finger away.
    void Complete();
    void HideFinger();

    Engine::Ref<GameEventScreenBase> _gameEventScreen;
    Engine::Ref<Engine::SceneObject> _tutorialFingerPivot;
    Engine::Ref<GameEventScreenPagesController> _pageController;
    std::shared_ptr<GameEventActiveMission> _mission;
    bool _isInitialized = false;
    bool _shouldTutorialPass = false;
    bool _isCompleted = false;
    bool _fingerShown = false;
    Runtime::ScopedSubscription _pageSelected;
    Runtime::ScopedSubscription _rewardTaken;
};

RUNTIME_TYPE_NAME(GameEventQuestsTutorial, "Game.GameEventQuestsTutorial");

// The tutorial's conversions compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventQuestsTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventQuestsTutorial);

}  // namespace Game
