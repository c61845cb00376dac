#pragma once

// Keeps the mission object of the save's current quest: made when a quest becomes current,
// replaced when the current quest's record differs from the object's, and destroyed once the
// camera and the island queue are idle.

#include <deque>

#include "host/framework/singleton.h"
#include "missions/quests/quest_mission.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class QuestMissionsManager : public Loomwork::Singleton<QuestMissionsManager> {
public:
    // Once: follows the save's current quest.
    void Initialize();

    // After each level load.
    void LoadMissionForCurrentLevel(bool useCameraFallback) {
        UpdateCurrentQuest(useCameraFallback);
    }

    void UpdateCurrentQuest(bool useCameraFallback);
    void DestroyCurrentQuest();
    // At shutdown: stops following and destroys every replaced quest object at once.
    void Deinit();

    QuestMission* CurrentQuest() const { return _currentQuest.Get(); }

private:
    Engine::Ref<QuestMission> _currentQuest;
    std::deque<Engine::Ref<QuestMission>> _questsToDestroy;
    Engine::RoutineHandle _destroyOldQuestsRoutine;
    Runtime::ScopedSubscription _currentQuestChanged;
    bool _inited = false;
};

RUNTIME_TYPE_NAME(QuestMissionsManager, "Game.QuestMissionsManager")

}  // namespace Game
