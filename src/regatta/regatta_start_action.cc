#include "regatta/regatta_start_action.h"

#include "regatta/regatta_manager.h"

namespace Game::Regatta {

RegattaStartAction::RegattaStartAction()
    : GameSessionAction(GameSessionActionType::RegattaStartAction) {}

void RegattaStartAction::Execute() {
    // Through the manager, so that a HUD press while the screen loads opens no second one.
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        static_cast<void>(manager->TryShowRegattaScreen());
    }
    SetCompleted();
}

}  // namespace Game::Regatta
