/*
 * Runs the season's end in one pass from the place, clan name and season id taken in at
 * construction, so a later change of clan or season does not alter what is shown or marked.
 */
#include "regatta/regatta_end_action.h"

#include <utility>

#include "regatta/regatta_cache.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_manager.h"
#include "resources/resource_type.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game::Regatta {

RegattaEndAction::RegattaEndAction(std::optional<std::string> clanName, int rank,
                                   Runtime::Guid seasonId)
    : GameSessionAction(GameSessionActionType::RegattaEndedAction)
    , _clanName(std::move(clanName))
    , _rank(rank)
    , _seasonId(seasonId) {}

void RegattaEndAction::Execute() {
    RegattaFinishScreen::Show(RegattaFinishScreen::SceneName,
                              RegattaFinishScreenInput{_rank, _clanName, {}});
    // Without a save area, or further down a race manager or cache, that step is skipped and the
    // action still completes, so it is not left pending.
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        storage->SetResourceAmountForPlayer(ResourceType::RegattaPoint, 0, CurrencyResetPlacement);
    }
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        if (RegattaCache* cache = manager->Cache()) {
            cache->MarkSeasonAsSeenEnded(_seasonId);
        }
    }
    SetCompleted();
}

}  // namespace Game::Regatta
