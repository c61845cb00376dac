#pragma once

// A mission's island link: the scene component, named with the mission id it serves, that groups
// the scene objects the mission previews, is about, unlocks or shows only while it runs, and the
// point the camera looks at. Showing or hiding a list never touches an object that carries a
// receiver which is already full, so a bought building stays as it is.
//
// IslandAdditionalMissionAction is the base of the small scene actions that a mission runs when it
// is shown or when its reward is claimed.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandMissionLink : public Engine::Behaviour {
public:
    using ObjectList = std::vector<Engine::Ref<Engine::SceneObject>>;

    // The mission id: the name of the link's object.
    const std::string& Id() const { return SceneObject()->Name(); }

    // Where the camera looks for this mission, or none.
    Engine::Transform* CameraFocus() const;

    bool LockInteractableObjects() const { return _lockInteractableObjects; }

    // Before the mission runs: previews shown, mission objects hidden; unless it was completed,
    // the interactable objects (when locked) and the unlocked objects hidden.
    void SetUp(bool wasCompleted);
    // While the mission runs.
    void Show();
    // Once it is completed.
    void Complete();

    void SetPreviewObjectsVisibility(bool isVisible) { SetVisibility(_previewObjects, isVisible); }

    void SetInteractiveObjectsVisibility(bool isVisible) {
        SetVisibility(_interactableObjects, isVisible);
    }

    void SetUnlockedObjectsVisibility(bool isVisible) {
        SetVisibility(_unlockedObjects, isVisible);
    }

    void SetMissionObjectsVisibility(bool isVisible) { SetVisibility(_missionObjects, isVisible); }

    // The transform of the first preview object, or none.
    Engine::Transform* GetPreviewObject() const;

    // The first T on the interactable objects, in list order; or all of them, one per object.
    template <class T>
    Engine::Ref<T> GetInteractableComponent() const {
        for (const auto& object : _interactableObjects) {
            if (object) {
                if (auto found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return {};
    }

    template <class T>
    std::vector<Engine::Ref<T>> GetInteractableComponents() const {
        std::vector<Engine::Ref<T>> found;
        for (const auto& object : _interactableObjects) {
            if (object) {
                if (auto component = object->GetComponent<T>()) {
                    found.push_back(std::move(component));
                }
            }
        }
        return found;
    }

    void SetCameraFocus(Engine::Ref<Engine::SceneObject> focus) { _cameraFocus = std::move(focus); }

    void SetObjects(ObjectList preview, ObjectList interactable, ObjectList unlocked,
                    ObjectList mission) {
        _previewObjects = std::move(preview);
        _interactableObjects = std::move(interactable);
        _unlockedObjects = std::move(unlocked);
        _missionObjects = std::move(mission);
    }

    void SetLockInteractableObjects(bool value) { _lockInteractableObjects = value; }

    void SetEnableInteractableObjectsOnComplete(bool value) {
        _enableInteractableObjectsOnComplete = value;
    }

    template <class Self = IslandMissionLink>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_cameraFocus", &Self::_cameraFocus),
            Field("_previewObjects", &Self::_previewObjects),
            Field("_interactableObjects", &Self::_interactableObjects),
            Field("_unlockedObjects", &Self::_unlockedObjects),
            Field("_missionObjects", &Self::_missionObjects),
            Field("_lockInteractableObjects", &Self::_lockInteractableObjects),
            Field("_enableInteractableObjectsOnComplete",
                  &Self::_enableInteractableObjectsOnComplete),
        };
    }

private:
    static void SetVisibility(const ObjectList& objects, bool isVisible);

    Engine::Ref<Engine::SceneObject> _cameraFocus;
    ObjectList _previewObjects;
    ObjectList _interactableObjects;
    ObjectList _unlockedObjects;
    ObjectList _missionObjects;
    bool _lockInteractableObjects = true;
    bool _enableInteractableObjectsOnComplete = true;
};

RUNTIME_TYPE_NAME(IslandMissionLink, "Game.IslandMissionLink")

class IslandAdditionalMissionAction : public Engine::Behaviour {
public:
    virtual void Execute() = 0;
};

RUNTIME_TYPE_NAME(IslandAdditionalMissionAction, "Game.IslandAdditionalMissionAction")

// The conversions of IslandMissionLink's fields compile once, in island_mission_link.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandMissionLink);

}  // namespace Game
