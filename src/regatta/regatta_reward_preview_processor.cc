/*
 * Finds the current league's reward for a score or a place and shows its contents in the preview
 * bubble kept for that reward type. RequestPreview goes from the manager to its cache to the
 * league, has FindReward pick the reward, and only then fetches the bubble. The bubble is touched
 * after all these lookups have succeeded, so a failed request leaves one already on screen as it
 * was.
 */
#include "regatta/regatta_reward_preview_processor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "hud/game/preview_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_records.h"

namespace Game::Regatta {

const RegattaReward* RegattaRewardPreviewProcessor::FindReward(const RegattaLeagueConfig& league,
                                                               int target, RewardType type) {
    if (type == Ongoing) {
        if (!league.OngoingRewards) {
            return nullptr;
        }
        // An ongoing target must match exactly: with rewards at 200 and 900, a target of 500 finds
        // none.
        const auto found =
            std::ranges::find(*league.OngoingRewards, target, &RegattaReward::Target);
        return found == league.OngoingRewards->end() ? nullptr : &*found;
    }
    if (!league.FinalRewards) {
        return nullptr;
    }
    // Each final reward covers the places from its target up to the next reward's.
    const RegattaReward* covering = nullptr;
    for (const RegattaReward& reward : *league.FinalRewards) {
        // Keeps the highest target not above the place, whatever the list's order. With targets 1,
        // 2, 4 and 10, place 7 gives the reward at 4 and place 0 gives none. Between equal targets
        // the later one wins.
        if (reward.Target <= target && (!covering || reward.Target >= covering->Target)) {
            covering = &reward;
        }
    }
    return covering;
}

Engine::Ref<ChestPreviewBubble>
RegattaRewardPreviewProcessor::RequestPreview(int target, const Engine::Vector3& pinPoint,
                                              RewardType type, Callback onComplete,
                                              bool forceUpdateLayout) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    const RegattaLeagueConfig* league = cache ? cache->GetCurrentLeagueConfig() : nullptr;
    if (!league) {
        Runtime::Console::LogError("Can't find current league data.");
        return {};
    }
    const RegattaReward* reward = FindReward(*league, target, type);
    if (!reward) {
        Runtime::Console::LogError(
            Runtime::Format("Can't find rewards data for target {0} and type {1}.", target,
                            static_cast<int>(type)));
        return {};
    }
    Engine::Ref<ChestPreviewBubble> bubble = GetPreviewBubble(type);
    // An unset bubble ends the request without a log line. As on the other early returns,
    // onComplete is dropped uncalled.
    if (!bubble) {
        return {};
    }
    bubble->SceneObject()->SetActive(true);
    bubble->Transform().SetPosition(pinPoint);
    // A reward without a bundle still opens the bubble, with an empty Rewards.
    bubble->Show(reward->Bundle.value_or(Rewards()), 0, std::move(onComplete), forceUpdateLayout);
    return bubble;
}

Engine::Ref<ChestPreviewBubble>
RegattaRewardPreviewProcessor::GetPreviewBubble(RewardType type) const {
    // Any type but Final means the ongoing bubble. SetPreviewBubble chooses by the same test, so
    // the two must change together.
    return type == Final ? _previewBubbleFinal : _previewBubbleOngoing;
}

void RegattaRewardPreviewProcessor::SetPreviewBubble(Engine::Ref<ChestPreviewBubble> previewBubble,
                                                     RewardType type) {
    (type == Final ? _previewBubbleFinal : _previewBubbleOngoing) = std::move(previewBubble);
}

RUNTIME_RECORD_CONVERSIONS(RegattaRewardPreviewProcessor)
ENGINE_COMPONENT_TYPE(RegattaRewardPreviewProcessor)

}  // namespace Game::Regatta
