/*
 * Binds a quest's resource goal to the storage of the mission's owner. Initialization finds the
 * quest trigger by owner id, takes the target and type from its container, reads the stored total
 * once and then subscribes to that storage. Each later update runs the same read, so the value
 * comes from the storage and not from added-up changes.
 */
#include "missions/conditions/bring_resources_mission_condition.h"

#include "missions/quests/quest_mission_trigger.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/story/base_mission.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

void BringResourcesMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    BaseMission* mission = Mission();
    QuestMissionTrigger* trigger =
        mission != nullptr ? QuestMissionTrigger::TryGetInstance(mission->Owner()) : nullptr;
    if (!save || trigger == nullptr) {
        return;
    }
    _trigger = Engine::Ref<QuestMissionTrigger>::From(trigger);
    _storageId = trigger->Owner();
    // A trigger may have no container yet; the target value and resource type then stay as they
    // were.
    if (const QuestResourceContainer* container = trigger->Container()) {
        SetTargetValue(container->Required().Count());
        _resourceType = container->Required().Type();
    }
    // This first read counts resources delivered before the mission started, for which no update
    // would arrive. It needs _storageId, set above.
    ReadTotal();
    _updates = save->SubscribeResourceUpdates(_storageId, this,
                                              &BringResourcesMissionCondition::OnResourceUpdated);
}

Engine::Transform*
BringResourcesMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return _trigger ? &_trigger->Transform() : defaultTarget;
}

Game::ResourceType BringResourcesMissionCondition::ResourceType() const {
    const QuestResourceContainer* container = _trigger ? _trigger->Container() : nullptr;
    return container != nullptr ? container->Required().Type() : _resourceType;
}

// The arguments are ignored because the total spans all types: with 3 wood and 2 stone stored,
// either one's update gives 5.
void BringResourcesMissionCondition::OnResourceUpdated(Game::ResourceType, int, int,
                                                       const std::string&) {
    ReadTotal();
}

void BringResourcesMissionCondition::ReadTotal() {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        SetCurrentValue(save->GetStorage(_storageId).ResourcesTotal());
    }
}

RUNTIME_RECORD_CONVERSIONS(BringResourcesMissionCondition)

void RegisterBringResourcesMissionConditionComponentTypes() {
    Engine::ComponentTypes::Register<BringResourcesMissionCondition>();
}

}  // namespace Game
