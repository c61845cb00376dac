/*
 * Shows the distance counted in the save's mine pass container and pays out the distant reward.
 * Start looks up the active event's pass config and the saved container for it, then subscribes to
 * the container's two events and the chest tap. Refresh writes the text, while a reached distance
 * and a tap share one payout path, GiveDistantReward. The distance, the target and the chosen
 * entry's index are read from the container, so the widget keeps no progress of its own.
 */
#include "events_ui/mine_pass_distant_reward.h"

#include <string>
#include <vector>

#include "events/game_event_reward_screens.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/mine_pass_reward_models.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"
#include "settings/random_by_weight.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void MinePassDistantRewardComponent::Start() {
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller != nullptr ? controller->GetActiveGameEventSettings() : nullptr;
    _minePassConfig = settings != nullptr ? settings->GetMinePassConfig() : nullptr;
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    _minePassContainer = _minePassConfig != nullptr && features != nullptr
                             ? features->GetMinePassContainer(_minePassConfig->Id())
                             : nullptr;
    // A container is looked up only with a config, so the config can be read once the container is
    // known to exist. Returning here also skips the subscriptions, so a hidden widget does not
    // react to a reached distance.
    if (_minePassContainer == nullptr || !_minePassConfig->IsDistantRewardEnabled()) {
        SceneObject()->SetActive(false);
        return;
    }
    _distanceChanged = _minePassContainer->OnDistanceChanged.Subscribe([this] { Refresh(); });
    _distanceReached =
        _minePassContainer->OnDistanceLevelChanged.Subscribe([this] { GiveDistantReward(); });
    if (_chestButton) {
        _chestTap = _chestButton->OnClick.Subscribe([this] { GiveDistantReward(); });
    }
    Refresh();
}

void MinePassDistantRewardComponent::Refresh() {
    if (_progress && _minePassContainer) {
        _progress->SetText(Runtime::Format("{0}/{1}", _minePassContainer->CurrentDistance(),
                                           _minePassContainer->DistanceRewardTarget()));
    }
}

// Needs the config and the container set; GiveDistantReward tests the container before calling.
const MinePassDistantRewards* MinePassDistantRewardComponent::CurrentEntry() {
    const std::vector<MinePassDistantRewards>& entries = _minePassConfig->DistantRewards();
    const int index = _minePassContainer->DistantRewardIndex();
    if (index >= 0 && index < static_cast<int>(entries.size())) {
        return &entries[static_cast<std::size_t>(index)];
    }
    const MinePassDistantRewards& drawn = Helpers::RandomElementByWeight(
        entries, [](const MinePassDistantRewards& entry) { return entry.Weight(); });
    // The draw must return a reference into the list, not a copy: its address less the list's
    // start is the index, so the third entry stores 2.
    _minePassContainer->UpdateDistantRewardIndex(
        static_cast<std::int32_t>(&drawn - entries.data()));
    return &drawn;
}

void MinePassDistantRewardComponent::GiveDistantReward() {
    if (_minePassContainer == nullptr || !_minePassConfig->IsDistantRewardEnabled()) {
        return;
    }
    // An entry without a reward still restarts the distance and opens the loot screen, with an
    // empty reward list.
    const MinePassRewards* reward = CurrentEntry()->GetReward();
    GameEventRewardsLoot loot{
        {}, _minePassConfig->DistantChestViewId(), "mine_pass_screen", "your_reward_key"};
    if (reward != nullptr) {
        loot.rewards = MinePassRewardsUtils::GiveRewards(reward->Rewards(), kRewardPlacement);
        // Premium rewards are given under their own placement, then join the same list so that one
        // loot screen shows both kinds.
        for (RewardSettings& premium :
             MinePassRewardsUtils::GiveRewards(reward->PremiumRewards(), kPremiumRewardPlacement)) {
            loot.rewards.push_back(std::move(premium));
        }
    }
    // The next target at once: a step taken before the loot screen closes finds the reward
    // given and the distance restarted.
    _minePassContainer->InitDistantRewardData(*_minePassConfig);
    GameEventRewardScreens::Current().ShowRewardsLoot(loot, [] {});
}

void MinePassDistantRewardComponent::OnDestroy() {
    // The handlers hold a bare `this`, so their subscriptions must end with the component.
    _distanceChanged = {};
    _distanceReached = {};
    _chestTap = {};
}

RUNTIME_RECORD_CONVERSIONS(MinePassDistantRewardComponent)
ENGINE_COMPONENT_TYPE(MinePassDistantRewardComponent)

}  // namespace Game
