#pragma once

// Missions that count a set of resources together: the rises of the saturating sum of their
// counts in the player's storages since the mission started (a fresh mission that takes earlier
// progress starts at what the player holds). A fall of the sum lowers the baseline, never the
// value. The fruit of the growing plots' trees is counted so too, as a set of one.

#include <string>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "missions/story/mission_services.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

// The counting of a set's sum for one condition: the baseline taken at the start, one check then,
// and one on each change of the player's storages while the condition is not performed.
class ResourceSumCounter {
public:
    ResourceSumCounter() = default;
    ResourceSumCounter(const ResourceSumCounter&) = delete;
    ResourceSumCounter& operator=(const ResourceSumCounter&) = delete;

    void Start(MissionCondition& condition, std::vector<ResourceType> types);
    void Stop();

private:
    int Sum() const;
    void Check();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    MissionCondition* _condition = nullptr;
    std::vector<ResourceType> _types;
    int _total = 0;
    std::vector<Runtime::ScopedSubscription> _subscription;
};

class BaseCollectResourceSetMissionCondition : public MissionCondition {
public:
    virtual const std::vector<ResourceType>& ResourceTypes() const = 0;

protected:
    void OnInitialize() override { _counter.Start(*this, ResourceTypes()); }

    void OnDeInitialize() override { _counter.Stop(); }

private:
    ResourceSumCounter _counter;
};

class CollectResourceSetMissionCondition : public BaseCollectResourceSetMissionCondition {
public:
    const std::vector<ResourceType>& ResourceTypes() const override { return _resourceTypes; }

    template <class Self = CollectResourceSetMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_resourceTypes", &Self::_resourceTypes)});
    }

private:
    std::vector<ResourceType> _resourceTypes;
};

RUNTIME_TYPE_NAME(CollectResourceSetMissionCondition, "Game.CollectResourceSetMissionCondition")

// Fish caught from the boat. While the hero is ashore the camera goes to the boat's spawn point;
// aboard, to the island's fishing place that fills as it is enabled, else to the nearest one
// holding a fish of the set. An island without a boat spawn point leaves the default target.
// Boarding takes the hint arrow down.
class CollectFishMissionCondition final : public CollectResourceSetMissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    MissionServices::WorldWatch _gotOnBoat;
};

RUNTIME_TYPE_NAME(CollectFishMissionCondition, "Game.CollectFishMissionCondition")

// The four orb kinds together; the camera looks at the rebirth sphere when there is one.
class CollectOrbsMissionCondition final : public BaseCollectResourceSetMissionCondition {
public:
    const std::vector<ResourceType>& ResourceTypes() const override;

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;
};

RUNTIME_TYPE_NAME(CollectOrbsMissionCondition, "Game.CollectOrbsMissionCondition")

// The runes of the equipment slots and of the axe, sword and bow together; the camera looks at
// the hub's portal gate when there is one.
class CollectRunesMissionCondition final : public BaseCollectResourceSetMissionCondition {
public:
    const std::vector<ResourceType>& ResourceTypes() const override;

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;
};

RUNTIME_TYPE_NAME(CollectRunesMissionCondition, "Game.CollectRunesMissionCondition")

// The fruit of the growing plots' trees: one resource counted as a set of one. The camera and the
// hint arrow go to the plot the island game picks (the nearest whose tree bears the fruit, ripe
// ones first, else the default target's plot while its tree is ripe); that plot is watched, and
// once its tree is picked the arrow moves on (or goes, when the mission is done).
class CollectGrowingTreeEmitterCondition final : public MissionCondition {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    void SetResourceType(Game::ResourceType type) { _resourceType = type; }

    // The settings' task key of the resource ("" without one).
    static const std::string& GetLocalizationKey(Game::ResourceType type);

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = CollectGrowingTreeEmitterCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void OnInitialize() override { _counter.Start(*this, {_resourceType}); }

    void OnDeInitialize() override;

private:
    void OnTreeCollected();

    Game::ResourceType _resourceType = Game::ResourceType::Money;
    ResourceSumCounter _counter;
    MissionServices::WorldWatch _selectedEmitter;
};

RUNTIME_TYPE_NAME(CollectGrowingTreeEmitterCondition, "Game.CollectGrowingTreeEmitterCondition")

// The conversions of these components' fields compile once, in
// collect_resource_set_mission_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectOrbsMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectRunesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectResourceSetMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectFishMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectGrowingTreeEmitterCondition);

}  // namespace Game
