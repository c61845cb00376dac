/*
 * Answers place-based questions about a leaderboard from its reward list. Each reward names the
 * last place it covers, so the range of a reward follows from its position in the list. The chest
 * and icon queries share one lookup, RewardForPlace, which takes the first entry that reaches the
 * place and therefore needs the list in ascending order of place. Icons also need the chest and
 * medal settings, which the caller passes in.
 */
#include "settings/game_event_leaderboard_settings.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/medals_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(LeaderboardPointsTrackType, Unknown, TrackResourceIncome, ManualAddingOnly,
                     DailyMissionComletion, GameEventPassLevel, MinePassLevel)

bool GameEventLeaderboardSettings::IsPointsRuleSupported(LeaderboardPointsTrackType rule) const {
    return std::ranges::find(_leaderBoardPointsTrackingType, rule)
           != _leaderBoardPointsTrackingType.end();
}

// Scans the whole list, so this result, unlike the lookup by place, doesn't depend on the order of
// the rewards.
int GameEventLeaderboardSettings::GetMaxRewardPlace() const {
    int most = 0;
    for (const LeaderboardReward& reward : _rewards) {
        most = std::max(most, reward.Place());
    }
    return _rewards.empty() ? 0 : most;
}

// The pointer leads into _rewards and is valid only while that vector is unchanged. With places 1,
// 3 and 10, place 2 gives the entry of 3, and 11 gives null.
const LeaderboardReward* GameEventLeaderboardSettings::RewardForPlace(int place) const {
    auto found = std::ranges::find_if(
        _rewards, [place](const LeaderboardReward& reward) { return reward.Place() >= place; });
    return found == _rewards.end() ? nullptr : &*found;
}

std::optional<std::string> GameEventLeaderboardSettings::GetRewardChestIdByPlace(int place) const {
    const LeaderboardReward* reward = RewardForPlace(place);
    return reward ? std::optional(reward->RewardChestId()) : std::nullopt;
}

void GameEventLeaderboardSettings::IterateRewards(
    const std::function<void(int, const std::string&)>& action) const {
    if (!action) {
        throw Runtime::ArgumentException("LeaderboardSettings.ApplyRewards(): action is null",
                                         "action");
    }
    int counter = 0;
    for (const LeaderboardReward& reward : _rewards) {
        // The body runs before the test, so a reward whose place isn't above the counter is still
        // visited once. With places 1 and 3 the calls are index 0, then 1 and 2.
        do {
            // Tested before the call, so a list that ends at exactly the limit logs nothing.
            if (counter >= kMaxIteratedPlaces) {
                Runtime::Console::LogError("LeaderboardSettings.ApplyRewards(): more than "
                                           + std::to_string(kMaxIteratedPlaces)
                                           + " places, the rest is skipped");
                return;
            }
            action(counter, reward.RewardChestId());
            ++counter;
        } while (counter < reward.Place());
    }
}

std::optional<SpriteReference>
GameEventLeaderboardSettings::GetRewardPreviewIcon(int place, const RewardChestsSettings& chests,
                                                   const MedalsSettings& medals) const {
    if (place < 1) {
        Runtime::Console::LogError("Place should be greater than 0");
        place = 1;
    }
    const LeaderboardReward* reward = RewardForPlace(place);
    if (reward == nullptr) {
        return std::nullopt;
    }
    if (const RewardTierChest* tierChest = chests.GetTierChest(reward->RewardChestId())) {
        const ChestRewardData content = tierChest->GetRewardContent(false);
        if (!content.MedalRewards().empty()) {
            const MedalReward& medal = content.MedalRewards().front();
            const auto* artSet = medals.GetMedalArtSetDescriptor(medal.Id());
            // Levels index the templates from 0. A medal without matching art gives no icon at
            // all; it doesn't fall back to the chest's icon.
            if (artSet == nullptr || medal.Level() < 0
                || std::size_t(medal.Level()) >= artSet->MedalTemplates().size()) {
                return std::nullopt;
            }
            return SpriteReference(artSet->MedalTemplates()[std::size_t(medal.Level())].Icon());
        }
    }
    const std::string& override = reward->OverrideChestIdForIcon();
    // Both an empty override and "None" mean the reward chest's own icon.
    const bool overridden = !override.empty() && override != NotToOverrideChestIconId;
    return chests.GetChestIcon(overridden ? override : reward->RewardChestId());
}

}  // namespace Game
