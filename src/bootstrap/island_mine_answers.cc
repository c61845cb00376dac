// The island's answers about its mine: its screen, its entrance and whether the mine is on.

#include "bootstrap/island_daily_mission_services.h"
#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "minigames/mine/mine_daily_mission_logics.h"
#include "minigames/mine/mine_mini_game_entrance.h"
#include "minigames/mine/mine_mini_game_screen.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

void IslandSessionScreenServices::ShowMineMiniGameScreen(Closed closed) {
    MineMiniGameScreen::Show(MineMiniGameScreen::Parameters{},
                             [closed = std::move(closed)](const auto&) {
                                 if (closed) {
                                     closed();
                                 }
                             });
}

bool IslandSaveServices::IsMineMiniGameAvailable() const {
    return GameSettings::Get().GetMineMiniGameSettings().IsMineMiniGameAvailable();
}

void IslandDropServices::FocusMineEntrance() {
    if (const Engine::Ref<MineMiniGameEntrance>& entrance = MineMiniGameEntrance::Instance()) {
        entrance->Focus({}, {});
    }
}

std::shared_ptr<DailyMissionLogic> IslandDailyMissionServices::CreateMineMissionLogic(
    DailyMission::MissionType type, const std::string& parameter, MineCellType blockType, int) {
    return CreateMineDailyMissionLogic(type, parameter, blockType);
}

}  // namespace Game
