#pragma once

// The island story's development cheat keys, beside the missions manager: in a development
// build, once the game manager has made its input actions, the cheat map's mission key
// completes the live story mission and its quest key the live quests, each only while the
// options key is held. Completing means: every condition under the manager that is initialized,
// not yet performed and sits on an object with a mission of that kind is force-completed.
// Switched off, it lets go of the keys (a waiting subscription stops).

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CheatsActions;
class MissionsManager;

class MissionsCheatKeys final : public Engine::Behaviour {
public:
    bool Subscribed() const { return _subscribed; }

    // While `optionsKey` is held: the manager's open conditions on objects with a `T`.
    template <class T>
    static void CompleteMission_DEBUG(MissionsManager& manager,
                                      const Engine::Input::InputAction& optionsKey);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine SubscribeRoutine();
    void Subscribe(const CheatsActions& cheats);
    void Unsubscribe();

    bool _subscribed = false;
    Engine::RoutineHandle _subscribeRoutine;
    std::shared_ptr<Engine::Input::InputAction> _optionsKey;
    std::shared_ptr<Engine::Input::InputAction> _missionKey;
    std::shared_ptr<Engine::Input::InputAction> _questKey;
    Runtime::ScopedSubscription _missionKeyPerformed;
    Runtime::ScopedSubscription _questKeyPerformed;
};

RUNTIME_TYPE_NAME(MissionsCheatKeys, "Game.MissionsCheatKeys")

}  // namespace Game
