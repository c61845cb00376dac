/*
 * Turns the state of a mission link's objects into mission progress. On start each condition takes
 * its objects from the link, records what is already done and subscribes to what can still change.
 * The rubble condition counts finished groups against the size of its list and moves the camera on
 * after a clear that leaves others. The storage condition rereads the whole total on an update, so
 * its value doesn't depend on adding up changes.
 */
#include "missions/conditions/link_object_mission_conditions.h"

#include <limits>
#include <memory>

#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_mission_link.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

namespace {

// Decides both what counts as done at the start and where the camera may go, so a switched-off
// group is neither waited for nor focused.
bool StillToClear(const DismantlableResourceEmitterGroup& group) {
    return !group.IsCompleted() && !group.IsDisabled();
}

}  // namespace

void CollectDismantlableResourceEmitterGroupMissionCondition::OnInitialize() {
    const IslandMissionLink* link = Link();
    if (link == nullptr) {
        return;
    }
    _groups = link->GetInteractableComponents<DismantlableResourceEmitterGroup>();
    for (const auto& group : _groups) {
        if (StillToClear(*group)) {
            // Keyed by the group's address, which is what OnGroupCompleted gets and erases by.
            _groupsCompleted[group.Get()] = group->Completed.Subscribe(
                this, &CollectDismantlableResourceEmitterGroupMissionCondition::OnGroupCompleted);
        } else {
            ++_completed;
        }
    }
    // No event follows when nothing is left to clear, so the start has to check too: with no
    // groups, 0 == 0 completes the mission.
    Check();
}

// The count goes back to 0 because OnInitialize adds to it: 2 left over from two cleared groups
// would become 4 and miss the size of 2.
void CollectDismantlableResourceEmitterGroupMissionCondition::OnDeInitialize() {
    _groupsCompleted.clear();
    _groups.clear();
    _completed = 0;
}

void CollectDismantlableResourceEmitterGroupMissionCondition::OnGroupCompleted(
    DismantlableResourceEmitterGroup& group) {
    // Ends this group's subscription, so it can't raise the count a second time.
    _groupsCompleted.erase(&group);
    ++_completed;
    Check();
    // Check has just set the value to 1 if that was the last group; below 1, some group is still
    // waited for.
    if (CurrentValue() < 1) {
        FocusNextGroup();
    }
}

void CollectDismantlableResourceEmitterGroupMissionCondition::Check() {
    if (_completed == static_cast<int>(_groups.size())) {
        SetCurrentValue(1);
    }
}

// The focus and its arrow hold only the group's object: the condition may be gone by the time
// the queue runs them.
void CollectDismantlableResourceEmitterGroupMissionCondition::FocusNextGroup() {
    // A null default makes "nothing left to clear" distinguishable from a real target.
    Engine::Transform* next = GetCameraFocus(nullptr);
    if (next == nullptr) {
        return;
    }
    Engine::Ref<Engine::SceneObject> target = next->SceneObject();
    MissionServices::Current().AddGameSessionAction(
        std::make_shared<FocusCameraAction>(target, 0.0F, kFocusTime, [target] {
            // The group's object may have been destroyed between queueing and this callback.
            if (target) {
                static_cast<void>(HintArrow::Create(target->Transform(), {}, HintArrowType::Default,
                                                    kArrowLifeTime));
            }
        }));
}

Engine::Transform* CollectDismantlableResourceEmitterGroupMissionCondition::GetCameraFocus(
    Engine::Transform* defaultTarget) {
    Engine::Transform* nearest = NearestSelection::NearestToPlayer(_groups, StillToClear);
    return nearest != nullptr ? nearest : defaultTarget;
}

void FillResourceStorageMissionCondition::OnInitialize() {
    const IslandMissionLink* link = Link();
    const auto save = CurrentSave();
    if (link == nullptr || !save) {
        return;
    }
    _resourceStorage = link->GetInteractableComponent<ResourceStorage>();
    if (!_resourceStorage) {
        return;
    }
    const int limit = _resourceStorage->GetResourceLimit();
    if (limit <= 0) {
        // A storage without a limit is never full: the mission waits for a forced completion.
        Runtime::Console::LogError("Mission '" + MissionId() + "': storage '"
                                   + _resourceStorage->Id() + "' has no limit to fill.");
        SetTargetValue(std::numeric_limits<int>::max());
        return;
    }
    // The target goes in before the total, so the first value is set with the storage's limit
    // already in place.
    SetTargetValue(limit);
    ReadTotal();
    _updates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        _resourceStorage->Id(), this, &FillResourceStorageMissionCondition::OnResourceUpdated);
}

void FillResourceStorageMissionCondition::OnResourceUpdated(ResourceType /*type*/, int /*count*/,
                                                            int /*previous*/,
                                                            const std::string& /*placement*/) {
    // Read before the full check: the filling update must reach the value before the subscriptions
    // end. After that, taking 5 out of a full 10 leaves the value at 10.
    ReadTotal();
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (_resourceStorage && save && save->IsStorageFull(_resourceStorage->Id())) {
        _updates.clear();
    }
}

void FillResourceStorageMissionCondition::ReadTotal() {
    if (_resourceStorage) {
        SetCurrentValue(_resourceStorage->GetResourcesTotal());
    }
}

RUNTIME_RECORD_CONVERSIONS(CollectDismantlableResourceEmitterGroupMissionCondition)
RUNTIME_RECORD_CONVERSIONS(FillResourceStorageMissionCondition)

void RegisterLinkObjectMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CollectDismantlableResourceEmitterGroupMissionCondition>();
    ComponentTypes::Register<FillResourceStorageMissionCondition>();
}

}  // namespace Game
