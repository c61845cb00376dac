#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "store/popups/reward_popup_screens.h"

namespace Game {

// The reward popups: which one shows and the amount it announces.
void WatchRewardPopups(FrontEnd& frontEnd) {
    frontEnd.Keep(RewardPopupsShown().Subscribe([&frontEnd](const RewardPopupShown& shown) {
        frontEnd.Show("Reward popup", shown.Screen + " shows " + shown.AmountText + ".");
    }));
}

}  // namespace Game
