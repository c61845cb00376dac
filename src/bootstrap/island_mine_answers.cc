// The island's answers about its mine: its screen, its chests' loot, its entrance and whether
// the mine is on.

#include "bootstrap/island_chest_loot_parameters.h"
#include "bootstrap/island_daily_mission_services.h"
#include "bootstrap/island_feedbacks.h"
#include "bootstrap/island_mine_mini_game_screens.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "minigames/mine/mine_daily_mission_logics.h"
#include "minigames/mine/mine_mini_game_entrance.h"
#include "minigames/mine/mine_mini_game_screen.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

// The screen opens with default parameters and its result is dropped, so the caller hears that it
// closed but not how. An empty `closed` is allowed.
void IslandSessionScreenServices::ShowMineMiniGameScreen(Closed closed) {
    MineMiniGameScreen::Show(MineMiniGameScreen::Parameters{},
                             [closed = std::move(closed)](const auto&) {
                                 if (closed) {
                                     closed();
                                 }
                             });
}

// `loot` arrives by value, so its parts can be moved out one by one.
void IslandMineMiniGameScreens::ShowChestLoot(MineChestLoot loot) {
    ChestLootScreen::Parameters parameters = ChestLootParameters(loot.TemplateId, loot.TitleKey);
    parameters.ScreenChest = std::move(loot.ScreenChest);
    parameters.ShowLoot = std::move(loot.LootShown);
    // `shown` refers into `parameters`, so it has to be filled before `parameters` is moved into
    // Show.
    ChestLootScreen::Loot& shown = parameters.Loot.emplace();
    shown.Resources = std::move(loot.Resources);
    // The screen's list holds shared pointers, so each item is moved into one of its own.
    for (EquipmentItem& item : loot.Equipment) {
        shown.EquipmentItems.push_back(std::make_shared<EquipmentItem>(std::move(item)));
    }
    shown.GetResourceTarget = std::move(loot.GetResourceTarget);
    shown.IsGiveResourceInFlyingCounters = true;
    shown.Placement = std::move(loot.Placement);
    ChestLootScreen::Show(std::move(parameters));
}

bool IslandSaveServices::IsMineMiniGameAvailable() const {
    return GameSettings::Get().GetMineMiniGameSettings().IsMineMiniGameAvailable();
}

// The instance is tested first, so without a gate the other questions are not asked. With a gate,
// an available mine, no purchase and the key already held, the last test fails and the answer is
// false.
bool IslandDropServices::IsMineKeyWanted() {
    return MineMiniGameEntrance::Instance() && MineMiniGameEntrance::IsAvailable()
           && !MineMiniGameEntrance::IsPurchased() && !MineMiniGameEntrance::PlayerHasKey();
}

void IslandDropServices::FocusMineEntrance() {
    if (const Engine::Ref<MineMiniGameEntrance>& entrance = MineMiniGameEntrance::Instance()) {
        // The callback keeps a Ref of its own, because the outer `entrance` is only a reference
        // and ends with this call. It is tested again when the callback runs, as the entrance may
        // have gone by then.
        entrance->Focus(
            [entrance = Engine::Ref<MineMiniGameEntrance>(entrance)] {
                if (entrance) {
                    entrance->ShowHintArrow();
                }
            },
            {});
    }
}

std::shared_ptr<DailyMissionLogic> IslandDailyMissionServices::CreateMineMissionLogic(
    DailyMission::MissionType type, const std::string& parameter, MineCellType blockType, int) {
    return CreateMineDailyMissionLogic(type, parameter, blockType);
}

}  // namespace Game
