/*
 * Turns lottery actions into counter changes in the current save and into analytics calls. Each
 * method fetches the save area anew, so a helper keeps nothing but the event id given to Init,
 * which must come before the first report.
 */
#include "minigames/lottery/lottery_analytic_helper.h"

#include <memory>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"

namespace Game::Lottery {

namespace {

// Takes null for a missing save and then gives "0".
std::string BoardNum(const LotteryAndMedalsArea* area) {
    return std::to_string(area != nullptr ? area->BoardNum() : 0);
}

}  // namespace

void LotteryAnalyticHelper::OnKeyUsed() {
    if (std::shared_ptr<LotteryAndMedalsArea> area = CurrentSaveArea<LotteryAndMedalsArea>()) {
        // One step feeds both counters, which are reset at different times. SafePlus stops at the
        // integer limit instead of overflowing.
        area->SetUsedKeyUntilChestOpen(Runtime::SafePlus(area->UsedKeyUntilChestOpen(), 1));
        area->SetUsedKeyUntilFieldRefresh(Runtime::SafePlus(area->UsedKeyUntilFieldRefresh(), 1));
    }
}

void LotteryAnalyticHelper::OnChestReceived() {
    std::shared_ptr<LotteryAndMedalsArea> area = CurrentSaveArea<LotteryAndMedalsArea>();
    // Reported before the reset below, which would otherwise make the count 0.
    AnalyticsHelper::TrackLotteryChest(area ? area->UsedKeyUntilChestOpen() : 0, _eventId,
                                       BoardNum(area.get()));
    if (area) {
        area->SetUsedKeyUntilChestOpen(0);
    }
}

void LotteryAnalyticHelper::OnLotteryRefreshed() {
    std::shared_ptr<LotteryAndMedalsArea> area = CurrentSaveArea<LotteryAndMedalsArea>();
    if (area) {
        // Raised before the report, so the first refresh of a new save is sent as board 1. The
        // chest counter is left alone and runs on across rounds.
        area->SetBoardNum(Runtime::SafePlus(area->BoardNum(), 1));
    }
    AnalyticsHelper::TrackLotteryRefresh(area ? area->UsedKeyUntilFieldRefresh() : 0, _eventId,
                                         BoardNum(area.get()));
    if (area) {
        area->SetUsedKeyUntilFieldRefresh(0);
    }
}

void LotteryAnalyticHelper::OnPlayClicked(const RewardSettings& reward, bool isAnimationEnabled) {
    bool isResource = reward.RewardType() == RewardType::Resource;
    std::string name =
        isResource ? std::string(Runtime::EnumName(reward.ResourceType())) : reward.Id();
    std::shared_ptr<LotteryAndMedalsArea> area = CurrentSaveArea<LotteryAndMedalsArea>();
    AnalyticsHelper::TrackLotteryPlay(name, isResource ? reward.Amount() : 1, _eventId,
                                      BoardNum(area.get()), isAnimationEnabled);
}

}  // namespace Game::Lottery
