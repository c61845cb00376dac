#include "bootstrap/island_game_event_mini_games.h"

#include "minigames/lottery/lottery_model.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "settings/game_settings.h"

namespace Game {

// The board is made on first read, as the lottery page would make it.
int IslandGameEventMiniGames::AvailableLotterySteps(const std::string& lotteryId) {
    const auto lottery = CurrentSaveArea<LotteryAndMedalsArea>();
    if (lottery == nullptr || !GameSettings::IsReady()) {
        return 0;
    }
    Lottery::LotteryModel model(lottery->GetLotteryContainerData(lotteryId),
                                GameSettings::Get().GetLotterySettings());
    return model.GetAvailableSteps();
}

}  // namespace Game
