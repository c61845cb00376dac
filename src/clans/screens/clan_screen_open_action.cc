/*
 * Asks the clans manager, if there is one, to open the clans screen and completes within the same
 * call either way.
 */
#include "clans/screens/clan_screen_open_action.h"

#include "clans/clans_manager.h"

namespace Game::Clans {

ClanScreenOpenAction::ClanScreenOpenAction()
    : GameSessionAction(GameSessionActionType::ClansScreenOpenAction) {}

void ClanScreenOpenAction::Execute() {
    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
        manager->TryOpenClansScreen(false, nullptr);
    }
    SetCompleted();
}

}  // namespace Game::Clans
