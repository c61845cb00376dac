#pragma once

// Missions that count a set of resources together: the rises of the saturating sum of their
// counts in the player's storages since the mission started (a fresh mission that takes earlier
// progress starts at what the player holds). A fall of the sum lowers the baseline, never the
// value.

#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/resource_updates_subscription.h"

namespace Game {

class BaseCollectResourceSetMissionCondition : public MissionCondition {
public:
    virtual const std::vector<ResourceType>& ResourceTypes() const = 0;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    int Sum() const;
    void Check();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    int _total = 0;
    ResourceUpdatesSubscription<BaseCollectResourceSetMissionCondition> _subscription;
};

class CollectResourceSetMissionCondition : public BaseCollectResourceSetMissionCondition {
public:
    const std::vector<ResourceType>& ResourceTypes() const override { return _resourceTypes; }

    template <class Self = CollectResourceSetMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(MissionCondition::Fields(),
                              std::tuple{Runtime::Field("_resourceTypes", &Self::_resourceTypes)});
    }

private:
    std::vector<ResourceType> _resourceTypes;
};

RUNTIME_TYPE_NAME(CollectResourceSetMissionCondition, "Game.CollectResourceSetMissionCondition")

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

}  // namespace Game
