/*
 * While enabled in a development build, the component waits in a routine for the input actions and
 * then hooks one handler to each of two cheat keys. A handler fetches the missions manager at the
 * moment of the press and hands it to CompleteMission_DEBUG, whose type argument chooses between
 * story missions and quests. OnDisable undoes whichever stage was reached, waiting or subscribed,
 * so enabling again starts from the beginning.
 */
#include "missions/story/missions_cheat_keys.h"

#include <functional>

#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "missions/quests/quest_mission.h"
#include "missions/story/mission.h"
#include "missions/story/mission_condition.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "settings/game_settings.h"

namespace Game {

template <class T>
void MissionsCheatKeys::CompleteMission_DEBUG(MissionsManager& manager,
                                              const Engine::Input::InputAction& optionsKey) {
    if (!optionsKey.IsPressed()) {
        return;
    }
    for (const Engine::Ref<MissionCondition>& condition :
         manager.SceneObject()->GetComponentsInChildren<MissionCondition>()) {
        // The mission is looked up on the condition's own object, so a condition placed on a child
        // object without a T of its own is passed over.
        if (condition->Initialized() && !condition->WasPerformed()
            && condition->SceneObject()->GetComponent<T>()) {
            condition->ForceComplete();
        }
    }
}

template void MissionsCheatKeys::CompleteMission_DEBUG<Mission>(MissionsManager&,
                                                                const Engine::Input::InputAction&);
template void
MissionsCheatKeys::CompleteMission_DEBUG<QuestMission>(MissionsManager&,
                                                       const Engine::Input::InputAction&);

void MissionsCheatKeys::OnEnable() {
    // Both tests are needed against a second start: IsRunning covers the time of the wait,
    // _subscribed the time after it.
    if (GameSettings::Get().IsDevelopmentBuild() && !_subscribed
        && !_subscribeRoutine.IsRunning()) {
        _subscribeRoutine = StartRoutine(SubscribeRoutine());
    }
}

void MissionsCheatKeys::OnDisable() {
    Unsubscribe();
}

Engine::Routine MissionsCheatKeys::SubscribeRoutine() {
    // Made apart from the co_yield: this compiler mishandles lambdas made inside one.
    Engine::WaitUntil ready{[] {
        const Engine::Ref<GameManager>& manager = GameManager::Instance();
        return manager && manager->InputActions();
    }};
    co_yield ready;
    Subscribe(GameManager::Instance()->InputActions()->Cheats());
}

template <class T>
static std::function<void(Engine::Input::InputAction&)>
CompletionOf(const std::shared_ptr<Engine::Input::InputAction>& optionsKey) {
    // Held weakly: the key belongs to the game's input actions.
    return [weakKey = std::weak_ptr(optionsKey)](Engine::Input::InputAction&) {
        // The lock gives null once nothing owns the options key any more, and the press is then
        // ignored.
        const auto key = weakKey.lock();
        if (const Engine::Ref<MissionsManager>& manager = MissionsManager::Instance();
            key && manager) {
            MissionsCheatKeys::CompleteMission_DEBUG<T>(*manager, *key);
        }
    };
}

void MissionsCheatKeys::Subscribe(const CheatsActions& cheats) {
    _optionsKey = cheats.OptionsKey();
    _missionKey = cheats.MissionKey();
    _questKey = cheats.QuestKey();
    _missionKeyPerformed = _missionKey->Performed.Subscribe(CompletionOf<Mission>(_optionsKey));
    _questKeyPerformed = _questKey->Performed.Subscribe(CompletionOf<QuestMission>(_optionsKey));
    _subscribed = true;
}

void MissionsCheatKeys::Unsubscribe() {
    // Stopped first, so a routine still waiting cannot subscribe after the rest was let go.
    StopRoutine(_subscribeRoutine);
    _missionKeyPerformed.Reset();
    _questKeyPerformed.Reset();
    _subscribed = false;
    _optionsKey.reset();
    _missionKey.reset();
    _questKey.reset();
}

}  // namespace Game
