#pragma once

// Missions about world objects of their island link: the link's dismantlable rubble groups all
// cleared, and the link's storage filled to its limit. Without a link they do nothing.

#include <map>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class DismantlableResourceEmitterGroup;
class ResourceStorage;

// Done when every dismantlable group among the link's interactable objects is completed or
// switched off (at once when the link holds none). Each group cleared before the last one sends
// the camera to the next group, with a short hint arrow there.
class CollectDismantlableResourceEmitterGroupMissionCondition final : public MissionCondition {
public:
    static constexpr float kFocusTime = 1;
    static constexpr float kArrowLifeTime = 2;

    // The nearest group to the player still to clear; none: the default target.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnGroupCompleted(DismantlableResourceEmitterGroup& group);
    void Check();
    void FocusNextGroup();

    std::vector<Engine::Ref<DismantlableResourceEmitterGroup>> _groups;
    std::map<const DismantlableResourceEmitterGroup*, Runtime::ScopedSubscription> _groupsCompleted;
    int _completed = 0;
};

RUNTIME_TYPE_NAME(CollectDismantlableResourceEmitterGroupMissionCondition,
                  "Game.CollectDismantlableResourceEmitterGroupMissionCondition")

// The link's storage filled: the target is the storage's limit, the value its total, read again
// on every change of it until the save reports the storage full. A storage without a limit is
// never full: an error is logged and the target is out of reach.
class FillResourceStorageMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void ReadTotal();

    Engine::Ref<ResourceStorage> _resourceStorage;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(FillResourceStorageMissionCondition, "Game.FillResourceStorageMissionCondition")

// The conversions of these components' fields compile once, in link_object_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectDismantlableResourceEmitterGroupMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FillResourceStorageMissionCondition);

}  // namespace Game
