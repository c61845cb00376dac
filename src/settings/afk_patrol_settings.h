#pragma once

// The AFK patrol: once unlocked, a patrol accrues resources, rare random rewards and equipment
// in steps of a fixed number of minutes up to a maximum while the player is away; a quick
// earning pays a fixed number of minutes at once, a limited number of times per cooldown. The
// accrual runs in the save; this section holds the switches, times, limits and reward tables.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings.h"

namespace Game {

class GameSettings::AfkPatrolProgressionDescriptor {
public:
    // Accrued per step; fractions carry over between steps.
    float PatrolRate() const { return _patrolRate; }

    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_patrolRate", &AfkPatrolProgressionDescriptor::_patrolRate, kAuthored)};
    }

private:
    float _patrolRate = 0;
};

class GameSettings::AfkPatrolResourceRewardDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    const AfkPatrolProgressionDescriptor& Progression() const { return _progression; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = AfkPatrolResourceRewardDescriptor;
        return std::tuple{Field("_resourceType", &T::_resourceType, kAuthored),
                          Field("_progression", &T::_progression, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    AfkPatrolProgressionDescriptor _progression;
};

class GameSettings::AfkPatrolRandomResourceRewardDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int Count() const { return _count; }

    float Weight() const { return _weight; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = AfkPatrolRandomResourceRewardDescriptor;
        return std::tuple{Field("_resourceType", &T::_resourceType, kAuthored),
                          Field("_count", &T::_count, kAuthored),
                          Field("_weight", &T::_weight, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _count = 0;
    float _weight = 0;
};

class GameSettings::AfkPatrolRandomEquipmentRewardDescriptor {
public:
    const Game::EquipmentItem& EquipmentItem() const { return _equipmentItem; }

    float Weight() const { return _weight; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = AfkPatrolRandomEquipmentRewardDescriptor;
        return std::tuple{Field("_equipmentItem", &T::_equipmentItem, kAuthored),
                          Field("_weight", &T::_weight, kAuthored)};
    }

private:
    Game::EquipmentItem _equipmentItem;
    float _weight = 0;
};

// Weighted random rewards, rolled Progression().PatrolRate() times per step.
class GameSettings::AfkPatrolRareRewardGroupDescriptor {
public:
    // The key of the group's carried fraction in the save.
    const std::string& GroupId() const { return _groupId; }

    const std::vector<AfkPatrolRandomResourceRewardDescriptor>& ResourceRewards() const {
        return _resourceRewards;
    }

    const std::vector<AfkPatrolRandomEquipmentRewardDescriptor>& ItemRewards() const {
        return _itemRewards;
    }

    const AfkPatrolProgressionDescriptor& Progression() const { return _progression; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = AfkPatrolRareRewardGroupDescriptor;
        return std::tuple{Field("_groupId", &T::_groupId, kAuthored),
                          Field("_resourceRewards", &T::_resourceRewards, kAuthored),
                          Field("_itemRewards", &T::_itemRewards, kAuthored),
                          Field("_progression", &T::_progression, kAuthored)};
    }

private:
    std::string _groupId;
    std::vector<AfkPatrolRandomResourceRewardDescriptor> _resourceRewards;
    std::vector<AfkPatrolRandomEquipmentRewardDescriptor> _itemRewards;
    AfkPatrolProgressionDescriptor _progression;
};

class GameSettings::AfkPatrolRewards {
public:
    const std::vector<ResourceSet>& Resources() const { return _resources; }

    const std::vector<EquipmentItem>& Items() const { return _items; }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &AfkPatrolRewards::_resources, kAuthored),
                          Field("_items", &AfkPatrolRewards::_items, kAuthored)};
    }

private:
    std::vector<ResourceSet> _resources;
    std::vector<EquipmentItem> _items;
};

// The result of one roll of a rare group: a resource (with its count) or an item.
struct GameSettings::PatrolRandomReward {
    Game::ResourceType resource = Game::ResourceType::None;
    std::optional<EquipmentItem> item;
    int count = 1;
    float weight = 0;
};

class GameSettings::AfkPatrolSettings {
public:
    bool PatrolRaiderIsEnabled() const { return _patrolRaiderIsEnabled; }

    bool AllowUnkownResources() const { return _allowUnkownResources; }

    // The story mission that unlocks the patrol.
    const std::string& PatrolMissionRequired() const { return _patrolMissionRequired; }

    // Minutes of one step.
    int PatrolMinTime() const { return _patrolMinTimeInMinutes; }

    int PatrolMaxTimeInMinutes() const { return _patrolMaxTimeInMinutes; }

    // Minutes one quick earning pays.
    int PatrolInstantRewardTime() const { return _patrolInstantRewardTimeInMinutes; }

    int PatrolInstantRewardCooldownTimeInHrs() const {
        return _patrolInstantRewardCooldownTimeInHrs;
    }

    // The first patrol's head start in minutes.
    int PatrolFirstRewardTime() const { return _patrolFirstRewardTimeInMinutes; }

    int PatrolAdLimit() const { return _patrolAdLimit; }

    int PatrolSkippetLimit() const { return _patrolSkippetLimit; }

    // The authored list, or without unknown resources allowed a new list of the descriptors
    // whose resource the player knows.
    std::vector<AfkPatrolResourceRewardDescriptor> PatrolResourceRewardDescriptors() const;

    const std::vector<AfkPatrolRareRewardGroupDescriptor>& PatrolRareRewardGroups() const {
        return _patrolRareRewardGroups;
    }

    const std::vector<AfkPatrolRewards>& FirstQuickEarningRewards() const {
        return _patrolFirstQuickEarningRewards;
    }

    // One weighted roll of the group: its resource rewards, then its items; none for a group
    // without candidates or whose weights sum to nothing (with a warning).
    static std::optional<PatrolRandomReward>
    GetRandomReward(const AfkPatrolRareRewardGroupDescriptor& group);

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = AfkPatrolSettings;
        return std::tuple{
            Field("_patrolRaiderIsEnabled", &T::_patrolRaiderIsEnabled, kAuthored),
            Field("_allowUnkownResources", &T::_allowUnkownResources, kAuthored),
            Field("_patrolMissionRequired", &T::_patrolMissionRequired, kAuthored),
            Field("_patrolMinTimeInMinutes", &T::_patrolMinTimeInMinutes, kAuthored),
            Field("_patrolMaxTimeInMinutes", &T::_patrolMaxTimeInMinutes, kAuthored),
            Field("_patrolInstantRewardTimeInMinutes", &T::_patrolInstantRewardTimeInMinutes,
                  kAuthored),
            Field("_patrolInstantRewardCooldownTimeInHrs",
                  &T::_patrolInstantRewardCooldownTimeInHrs, kAuthored),
            Field("_patrolFirstRewardTimeInMinutes", &T::_patrolFirstRewardTimeInMinutes,
                  kAuthored),
            Field("_patrolAdLimit", &T::_patrolAdLimit, kAuthored),
            Field("_patrolSkippetLimit", &T::_patrolSkippetLimit, kAuthored),
            Field("_patrolResourceRewardDescriptors", &T::_patrolResourceRewardDescriptors,
                  kAuthored),
            Field("_patrolRareRewardGroups", &T::_patrolRareRewardGroups, kAuthored),
            Field("_patrolFirstQuickEarningRewards", &T::_patrolFirstQuickEarningRewards,
                  kAuthored),
        };
    }

private:
    bool _patrolRaiderIsEnabled = true;
    bool _allowUnkownResources = true;
    std::string _patrolMissionRequired;
    int _patrolMinTimeInMinutes = 10;
    int _patrolMaxTimeInMinutes = 480;
    int _patrolInstantRewardTimeInMinutes = 30;
    int _patrolInstantRewardCooldownTimeInHrs = 3;
    int _patrolFirstRewardTimeInMinutes = 10;
    int _patrolAdLimit = 3;
    int _patrolSkippetLimit = 3;
    std::vector<AfkPatrolResourceRewardDescriptor> _patrolResourceRewardDescriptors;
    std::vector<AfkPatrolRareRewardGroupDescriptor> _patrolRareRewardGroups;
    std::vector<AfkPatrolRewards> _patrolFirstQuickEarningRewards;
};

// The section's conversions compile once, in afk_patrol_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::AfkPatrolSettings);

}  // namespace Game
