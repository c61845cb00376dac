#pragma once

// A quest's resources brought to its NPC: the value is everything the NPC's container holds (its
// storage is the quest owner's entity id), read again on every change of that storage, so a
// quest of several resource types counts them all. The quest giver of the owner must be there:
// its container sets the target (what it asks for) and the resource, and the camera looks at the
// giver. Without a giver the condition does nothing.

#include <string>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class QuestMissionTrigger;

class BringResourcesMissionCondition final : public MissionCondition {
public:
    // The resource of the giver's container request (it may appear after the start), else the
    // one read at the start (Money before one is known).
    Game::ResourceType ResourceType() const;

    // The owner's quest giver; none: the default target.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

private:
    void OnResourceUpdated(Game::ResourceType type, int count, int previous,
                           const std::string& placement);
    void ReadTotal();

    std::string _storageId;
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    Engine::Ref<QuestMissionTrigger> _trigger;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(BringResourcesMissionCondition, "Game.BringResourcesMissionCondition")

// The conversions of BringResourcesMissionCondition's fields compile once, in
// bring_resources_mission_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BringResourcesMissionCondition);

}  // namespace Game
