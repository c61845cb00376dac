#pragma once

// A quest's resources brought to its NPC: the value is everything the NPC's container holds (its
// storage is the quest owner's entity id), read again on every change of that storage, so a
// quest of several resource types counts them all; the quest sets the target to what the
// container asks for.

#include <string>

#include "missions/story/mission_condition.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/resource_updates_subscription.h"

namespace Game {

class BringResourcesMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.Unsubscribe(); }

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void ReadTotal();

    std::string _storageId;
    ResourceUpdatesSubscription<BringResourcesMissionCondition> _updates;
};

RUNTIME_TYPE_NAME(BringResourcesMissionCondition, "Game.BringResourcesMissionCondition")

}  // namespace Game
