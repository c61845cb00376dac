#pragma once

// The AFK patrol: once unlocked, a patrol accrues resources, rare random rewards and equipment
// in steps of a fixed number of minutes up to a maximum while the player is away; a quick
// earning pays a fixed number of minutes at once, a limited number of times per cooldown. The
// accrual runs in the save; this section holds the switches, times, limits and reward tables.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::AfkPatrolProgressionDescriptor {
public:
    // Accrued per step; fractions carry over between steps.
    float PatrolRate() const { return _patrolRate; }

    template <class Self = AfkPatrolProgressionDescriptor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_patrolRate", &Self::_patrolRate, kAuthored)};
    }

private:
    float _patrolRate = 0;
};

class SettingsRecords::AfkPatrolResourceRewardDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    const AfkPatrolProgressionDescriptor& Progression() const { return _progression; }

    template <class Self = AfkPatrolResourceRewardDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_progression", &Self::_progression, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    AfkPatrolProgressionDescriptor _progression;
};

class SettingsRecords::AfkPatrolRandomResourceRewardDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int Count() const { return _count; }

    float Weight() const { return _weight; }

    template <class Self = AfkPatrolRandomResourceRewardDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _count = 0;
    float _weight = 0;
};

class SettingsRecords::AfkPatrolRandomEquipmentRewardDescriptor {
public:
    const Game::EquipmentItem& EquipmentItem() const { return _equipmentItem; }

    float Weight() const { return _weight; }

    template <class Self = AfkPatrolRandomEquipmentRewardDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_equipmentItem", &Self::_equipmentItem, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored)};
    }

private:
    Game::EquipmentItem _equipmentItem;
    float _weight = 0;
};

// Weighted random rewards, rolled Progression().PatrolRate() times per step.
class SettingsRecords::AfkPatrolRareRewardGroupDescriptor {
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

    template <class Self = AfkPatrolRareRewardGroupDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_groupId", &Self::_groupId, kAuthored),
                          Field("_resourceRewards", &Self::_resourceRewards, kAuthored),
                          Field("_itemRewards", &Self::_itemRewards, kAuthored),
                          Field("_progression", &Self::_progression, kAuthored)};
    }

private:
    std::string _groupId;
    std::vector<AfkPatrolRandomResourceRewardDescriptor> _resourceRewards;
    std::vector<AfkPatrolRandomEquipmentRewardDescriptor> _itemRewards;
    AfkPatrolProgressionDescriptor _progression;
};

class SettingsRecords::AfkPatrolRewards {
public:
    const std::vector<ResourceSet>& Resources() const { return _resources; }

    const std::vector<EquipmentItem>& Items() const { return _items; }

    template <class Self = AfkPatrolRewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources, kAuthored),
                          Field("_items", &Self::_items, kAuthored)};
    }

private:
    std::vector<ResourceSet> _resources;
    std::vector<EquipmentItem> _items;
};

// The result of one roll of a rare group: a resource (with its count) or an item.
struct SettingsRecords::PatrolRandomReward {
    Game::ResourceType resource = Game::ResourceType::None;
    std::optional<EquipmentItem> item;
    int count = 1;
    float weight = 0;
};

class SettingsRecords::AfkPatrolSettings {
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

    template <class Self = AfkPatrolSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_patrolRaiderIsEnabled", &Self::_patrolRaiderIsEnabled, kAuthored),
            Field("_allowUnkownResources", &Self::_allowUnkownResources, kAuthored),
            Field("_patrolMissionRequired", &Self::_patrolMissionRequired, kAuthored),
            Field("_patrolMinTimeInMinutes", &Self::_patrolMinTimeInMinutes, kAuthored),
            Field("_patrolMaxTimeInMinutes", &Self::_patrolMaxTimeInMinutes, kAuthored),
            Field("_patrolInstantRewardTimeInMinutes", &Self::_patrolInstantRewardTimeInMinutes,
                  kAuthored),
            Field("_patrolInstantRewardCooldownTimeInHrs",
                  &Self::_patrolInstantRewardCooldownTimeInHrs, kAuthored),
            Field("_patrolFirstRewardTimeInMinutes", &Self::_patrolFirstRewardTimeInMinutes,
                  kAuthored),
            Field("_patrolAdLimit", &Self::_patrolAdLimit, kAuthored),
            Field("_patrolSkippetLimit", &Self::_patrolSkippetLimit, kAuthored),
            Field("_patrolResourceRewardDescriptors", &Self::_patrolResourceRewardDescriptors,
                  kAuthored),
            Field("_patrolRareRewardGroups", &Self::_patrolRareRewardGroups, kAuthored),
            Field("_patrolFirstQuickEarningRewards", &Self::_patrolFirstQuickEarningRewards,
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
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::AfkPatrolSettings);

}  // namespace Game
