/*
 * Picks from the patrol's reward tables: which resource rewards apply, and what one random roll
 * gives. The first reads the known resources anew at each filtered call; the second merges a
 * group's resources and items into one list for DrawByWeight. Neither changes the settings.
 */
#include "settings/afk_patrol_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/game_settings_fwd.h"
#include "settings/save_queries.h"
#include "settings/weighted_draw.h"

namespace Game {

using Patrol = SettingsRecords::AfkPatrolSettings;

std::vector<SettingsRecords::AfkPatrolResourceRewardDescriptor>
Patrol::PatrolResourceRewardDescriptors() const {
    if (_allowUnkownResources) {
        return _patrolResourceRewardDescriptors;
    }
    // Fetched only when filtering, so the query is not needed while unknown resources are allowed.
    const IKnownResourcesQuery& known = IKnownResourcesQuery::Current();
    std::vector<AfkPatrolResourceRewardDescriptor> descriptors;
    for (const AfkPatrolResourceRewardDescriptor& descriptor : _patrolResourceRewardDescriptors) {
        if (known.IsResourceKnown(descriptor.ResourceType())) {
            descriptors.push_back(descriptor);
        }
    }
    return descriptors;
}

std::optional<SettingsRecords::PatrolRandomReward>
Patrol::GetRandomReward(const AfkPatrolRareRewardGroupDescriptor& group) {
    // Both kinds share one total: a resource of weight 3 and an item of weight 1 compete out of 4.
    std::vector<PatrolRandomReward> candidates;
    for (const auto& reward : group.ResourceRewards()) {
        candidates.push_back(
            {reward.ResourceType(), std::nullopt, reward.Count(), reward.Weight()});
    }
    for (const auto& reward : group.ItemRewards()) {
        // An item counts as one piece and carries no resource, so readers should test `item`
        // first.
        candidates.push_back({ResourceType::None, reward.EquipmentItem(), 1, reward.Weight()});
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const PatrolRandomReward* winner = DrawByWeight(
        candidates, [](const PatrolRandomReward& c) { return c.weight; },
        "_afkPatrolSettings._patrolRareRewardGroups[\"" + group.GroupId() + "\"]");
    // Copied out because `candidates` ends with this call.
    return winner == nullptr ? std::nullopt : std::optional(*winner);
}

RUNTIME_RECORD_CONVERSIONS(SettingsRecords::AfkPatrolSettings)

}  // namespace Game
