/*
 * Switches four lists of scene objects on and off as a mission goes from set up to shown to
 * completed. The three stage methods work through one shared helper, which passes over null
 * entries and objects with a full receiver. They handle the lists in a fixed order (preview,
 * interactable, unlocked, mission), so for an object placed in several lists the last call
 * decides.
 */
#include "missions/story/island_mission_link.h"

#include "missions/story/island_receiver.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Transform* IslandMissionLink::CameraFocus() const {
    return _cameraFocus ? &_cameraFocus->Transform() : nullptr;
}

void IslandMissionLink::SetUp(bool wasCompleted) {
    SetPreviewObjectsVisibility(true);
    if (!wasCompleted) {
        // With the lock off, the interactable objects keep the state they have in the scene until
        // Show turns them on.
        if (_lockInteractableObjects) {
            SetInteractiveObjectsVisibility(false);
        }
        SetUnlockedObjectsVisibility(false);
    }
    SetMissionObjectsVisibility(false);
}

void IslandMissionLink::Show() {
    SetPreviewObjectsVisibility(false);
    SetInteractiveObjectsVisibility(true);
    SetUnlockedObjectsVisibility(false);
    SetMissionObjectsVisibility(true);
}

void IslandMissionLink::Complete() {
    SetPreviewObjectsVisibility(false);
    SetInteractiveObjectsVisibility(_enableInteractableObjectsOnComplete);
    SetUnlockedObjectsVisibility(true);
    SetMissionObjectsVisibility(false);
}

Engine::Transform* IslandMissionLink::GetPreviewObject() const {
    if (_previewObjects.empty() || !_previewObjects.front()) {
        return nullptr;
    }
    return &_previewObjects.front()->Transform();
}

void IslandMissionLink::SetVisibility(const ObjectList& objects, bool isVisible) {
    for (const auto& object : objects) {
        if (!object) {
            continue;
        }
        const auto receiver = object->GetComponent<IslandReceiver>();
        // The skip works in both directions: an object with a full receiver that is already
        // inactive is not turned on either.
        if (receiver && receiver->IsFull()) {
            continue;
        }
        object->SetActive(isVisible);
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandMissionLink)

void RegisterIslandMissionLinkComponentTypes() {
    Engine::ComponentTypes::Register<IslandMissionLink>();
}

}  // namespace Game
