// The island session's refresh of the store's daily section.

#include "game/play/daily_store_products.h"
#include "game/play/game_session.h"
#include "game/play/session_level_services.h"
#include "save/current_save.h"
#include "save/store_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"

namespace Game {

// Refreshes the store's rewarded daily product and then the daily products for a mission, building
// the latter from the mission's data set and the island's resource requirements; the first check
// that fails ends the refresh.
void GameSession::UpdateStoreScreenDailyProducts(const std::string& missionId) {
    const auto save = CurrentSaveArea<StoreArea>();
    const GameSettings& settings = GameSettings::Get();
    if (!save || !save->IsStoreAvailable() || !settings.GetLevelDailySet().Enabled()) {
        return;
    }
    const std::optional<IslandResourceRequirements> island =
        SessionLevelServices::Current().GetIslandResourceRequirements();
    if (!island) {
        return;
    }
    // Stands before the mission checks, so the rewarded product is refreshed even when this
    // mission brings no new daily products.
    if (save->CanUpdateRewardedDailyProduct()) {
        save->UpdateRewardedDailyProduct();
    }
    if (!save->CanUpdateDailyProducts(missionId)) {
        return;
    }
    const auto* set = settings.GetMissionDailyDataSet(island->LevelName, missionId);
    if (set == nullptr) {
        return;
    }
    save->UpdateDailyProducts(missionId, DailyStoreProducts::Create(*set, *island));
}

}  // namespace Game
