#pragma once

// Helpers on scene objects and components: get-or-add a component, find one in a scene, reset
// and turn transforms, walk an object tree to set layers, sorting or activity, and run an
// action after seconds or frames on a behaviour's routine.
//
// Tree walks handle an object before its children (pre-order), children in sibling order.
// Delayed and DelayedFrames run on routines of the target behaviour: they never run once the
// behaviour is disabled, its object deactivated or destroyed (routines stop then), so an action
// never reaches a destroyed component. Keeping the handle they return lets the caller cancel
// through TryKillRoutine.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/exception.h"

namespace Tarn::Extensions {

class EngineClassesExtensions {
public:
    EngineClassesExtensions() = delete;

    using SceneObjectAction = std::function<void(Engine::SceneObject&)>;

    // The object's T; one is added when it has none.
    template <class T>
    static Engine::Ref<T> GetRequiredComponent(Engine::SceneObject& object) {
        if (auto component = object.GetComponent<T>()) {
            return component;
        }
        return object.AddComponent<T>();
    }

    template <class T>
    static Engine::Ref<T> GetRequiredComponent(Engine::Component& component) {
        return GetRequiredComponent<T>(*component.SceneObject());
    }

    // A T whose object belongs to `scene`: first among the live Ts of active objects, then
    // among every T under the roots of the loaded scenes, inactive ones included; none for a
    // scene that is not loaded.
    template <class T>
    static Engine::Ref<T> GetRootComponent(const Engine::Scene& scene) {
        Engine::Ref<Engine::Component> found =
            FindInScene(scene, [](const Engine::Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            });
        return found.As<T>();
    }

    // A copy of the prefab at `path` (prefab.h) under `parent`, keeping the prefab's local pose,
    // or at the roots of the active scene; the copy's root object or the root's T. A path
    // without a prefab fails as the load does; a root without a T fails, destroying the copy.
    template <class T>
    requires std::derived_from<T, Engine::Component> || std::same_as<T, Engine::SceneObject>

    static Engine::Ref<T> Instantiate(const std::string& path,
                                      Engine::Transform* parent = nullptr) {
        Engine::Ref<Engine::SceneObject> copy = InstantiatePrefab(path, parent);
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            return copy;
        } else {
            if (auto component = copy->GetComponent<T>()) {
                return component;
            }
            SafeDestroy(copy.Get());
            throw Runtime::InvalidOperationException("The prefab '" + path + "' has no "
                                                     + std::string(Runtime::TypeOf<T>()->FullName())
                                                     + " on its root.");
        }
    }

    // A copy of the live object with its children as the last child of `parent`, or among the
    // roots of the original's scene without one, keeping the local placement (scene_file.h:
    // SceneFile::Capture says what is copied).
    static Engine::Ref<Engine::SceneObject> Instantiate(const Engine::SceneObject& original,
                                                        Engine::Transform* parent);

    // The same for the component's object; the copy's component in the original's place.
    template <std::derived_from<Engine::Component> T>
    static Engine::Ref<T> Instantiate(const T& original, Engine::Transform* parent) {
        return InstantiateComponent(original, parent).template As<T>();
    }

    // A copy of the object under the source's parent (or among its scene's roots), placed
    // right after the source in sibling order. A missing source is an argument error.
    static Engine::Ref<Engine::SceneObject> Duplicate(Engine::SceneObject* source);

    // The same for the component's object; the copy's component in the source's place.
    template <std::derived_from<Engine::Component> T>
    static Engine::Ref<T> Duplicate(T* source) {
        if (source == nullptr) {
            throw Runtime::ArgumentNullException("source");
        }
        return DuplicateComponent(*source).template As<T>();
    }

    // Destroys the object at the end of the frame; a missing object is ignored.
    static void SafeDestroy(Engine::Object* object) { Engine::Object::Destroy(object); }

    // Local position (0, 0, z), scale 1, no rotation.
    static void Reset(Engine::Transform& transform, float z = 0);

    // Turns the object about `pivot` by `rotation` in world space, moving its position along.
    static void RotateAround(Engine::Transform& transform, const Engine::Vector3& pivot,
                             const Engine::Quaternion& rotation);

    static void SetLayerRecursively(Engine::SceneObject* object, int newLayer);

    // On each object's renderer and canvas: the sorting layer and, when given, the order.
    static void SetSortingLayerRecursively(Engine::SceneObject* object, int newLayer,
                                           std::optional<int> newOrder = std::nullopt);

    static void SetActiveStateRecursively(Engine::SceneObject* object, bool isActive);

    // For a view's optional parts, objects or components: an unset reference is a part the view
    // does without.
    template <class T>
    static void SetActiveIfPresent(const Engine::Ref<T>& part, bool active) {
        if (!part) {
            return;
        }
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            part->SetActive(active);
        } else {
            part->SceneObject()->SetActive(active);
        }
    }

    // Nothing when the object or the action is missing.
    static void DoRecursively(Engine::SceneObject* object, const SceneObjectAction& action);

    // The object is a template (in no loaded scene's roots) rather than part of a scene.
    static bool IsTemplate(const Engine::SceneObject& object);

    // Runs `action` after `delay` seconds of scaled time; at once, inside the call, when delay
    // is not positive (the handle then is empty); nothing without an action.
    static Engine::RoutineHandle Delayed(Engine::Behaviour& target, std::function<void()> action,
                                         float delay);

    // Runs `action` during the frames-th following frame (1: the next); at once when frames is
    // not positive; nothing without an action.
    static Engine::RoutineHandle DelayedFrames(Engine::Behaviour& target,
                                               std::function<void()> action, int frames);

    // Stops the routine and clears the handle; false, changing nothing, when the handle is empty
    // or the target missing or destroyed.
    static bool TryKillRoutine(Engine::Behaviour* target, Engine::RoutineHandle& routine);

    // The action on each direct child in sibling order (the count read once before the loop),
    // with `recursive` on each child's subtree right after the child.
    static void IterateChildren(Engine::SceneObject& parent, const SceneObjectAction& action,
                                bool recursive = false);

private:
    static Engine::Ref<Engine::SceneObject> InstantiatePrefab(const std::string& path,
                                                              Engine::Transform* parent);
    static Engine::Ref<Engine::Component> InstantiateComponent(const Engine::Component& original,
                                                               Engine::Transform* parent);
    static Engine::Ref<Engine::Component> DuplicateComponent(const Engine::Component& source);

    static Engine::Ref<Engine::Component>
    FindInScene(const Engine::Scene& scene,
                const std::function<bool(const Engine::Component&)>& isWanted);
};

}  // namespace Tarn::Extensions
