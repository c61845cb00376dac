#include "game/play/gameplay_save_services.h"

#include "game/clock/time_manager.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"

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

}  // namespace Game
