/*
 * Forwards each question of the save to the game clock, the HUD, the session or the settings, and
 * keeps no state of its own. Calls that act on the HUD or the session look up the instance at the
 * moment of the call and do nothing when there is none, so the save need not know whether either
 * is up.
 */
#include "game/play/gameplay_save_services.h"

#include <utility>

#include "game/clock/time_manager.h"
#include "game/clock/time_utils.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "host/framework/loom_game_settings.h"
#include "save/current_save.h"
#include "save/pass_seasons_area.h"

namespace Game {

Runtime::DateTime GameplaySaveServices::UtcNow() const {
    return TimeManager::UTCNow();
}

void GameplaySaveServices::SetHudCurrency(int index, int value) {
    if (const auto hud = GameHudManager::Instance()) {
        hud->SetCurrency(index, value, 0);
    }
}

bool GameplaySaveServices::HasGameSession() const {
    return GameSession::IsReady();
}

void GameplaySaveServices::ShowStoreTicketsScreen(const std::string& actionSource,
                                                  ActionInitiator actionInitiator, float delay) {
    if (const auto session = GameSession::Instance()) {
        session->ShowStoreTicketsScreen(actionSource, actionInitiator, delay);
    }
}

void GameplaySaveServices::UpdateSeasonPassButtonView(const std::string& seasonId) {
    const auto session = GameSession::Instance();
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!session || !save) {
        return;
    }
    const auto& seasons = save->BattlePassSeasons();
    const auto season = seasons.find(seasonId);
    // A season id the save does not hold still reaches the session, as null; only a missing
    // session or save skips the call. The pointer is borrowed from the save's map.
    session->UpdateSeasonPassButtonView(season != seasons.end() ? season->second.get() : nullptr);
}

bool GameplaySaveServices::ShouldUseLocalTime() const {
    return TimeManager::ShouldUseLocalTime();
}

void GameplaySaveServices::TryGetServerTime(
    std::function<void(std::optional<Runtime::DateTime>)> answer) {
    TimeUtils::TryGetServerTime(std::move(answer));
}

bool GameplaySaveServices::IsDevelopmentBuild() const {
    return Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild();
}

}  // namespace Game
