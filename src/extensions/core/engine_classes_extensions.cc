/*
 * Implements searches, copies, tree walks and delayed actions on scene objects. The recursive
 * setters and the scene search share one walk, DoRecursively. Copies of live objects go through
 * Instantiate, which captures the whole object; the component versions then pick the matching
 * component out of the copy. Delayed actions run as routines of a behaviour, and their handles can
 * be given to TryKillRoutine.
 */
#include "extensions/core/engine_classes_extensions.h"

#include <algorithm>

#include "platform/engine/find_objects.h"
#include "platform/engine/prefab.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/canvas.h"

namespace Tarn::Extensions {

namespace {

// The action is taken by value so that the suspended routine owns it; a reference could outlive
// the caller's function object.
Engine::Routine RunAfterSeconds(std::function<void()> action, float delay) {
    co_yield Engine::WaitForSeconds{delay};
    action();
}

Engine::Routine RunAfterFrames(std::function<void()> action, int frames) {
    // One yield per frame to wait: with frames 1 the action runs on the first resume after a
    // yield.
    for (int frame = 0; frame < frames; ++frame) {
        co_yield nullptr;
    }
    action();
}

// The component of `copy` in the place that `source` has on the object it was copied from.
Engine::Ref<Engine::Component> CounterpartIn(const Engine::SceneObject& copy,
                                             const Engine::Component& source) {
    // The place is found by address, not by type, so two components of one type are told apart.
    // This relies on the copy listing its components in the same order as the source's object.
    const auto& components = source.SceneObject()->Components();
    const auto index = std::find_if(components.begin(), components.end(),
                                    [&](const auto& each) { return each.get() == &source; })
                       - components.begin();
    return Engine::Ref<Engine::Component>(copy.Components()[static_cast<std::size_t>(index)]);
}

}  // namespace

Engine::Ref<Engine::Component> EngineClassesExtensions::FindInScene(
    const Engine::Scene& scene, const std::function<bool(const Engine::Component&)>& isWanted) {
    if (!scene.IsLoaded()) {
        return {};
    }
    // The tests run left to right: a destroyed component is dropped before its object is asked for
    // its scene.
    const auto inScene = [&](const Engine::Component& component) {
        return !component.IsDestroyed() && isWanted(component)
               && component.SceneObject()->Scene() == scene;
    };
    // Active objects come first, so an inactive match is returned only when there is no active
    // one.
    if (auto active = Engine::Detail::FindComponent(inScene)) {
        return active;
    }
    Engine::Ref<Engine::Component> found;
    // This pass visits the roots of all the manager's scenes; inScene still rejects components of
    // other scenes.
    for (int index = 0; index < Engine::SceneManager::SceneCount() && !found; ++index) {
        for (const auto& root : Engine::SceneManager::GetSceneAt(index).GetRootSceneObjects()) {
            DoRecursively(root.Get(), [&](Engine::SceneObject& object) {
                for (const auto& component : object.Components()) {
                    // The walk cannot be stopped from inside, so testing found keeps the first
                    // match from being overwritten by later ones.
                    if (!found && inScene(*component)) {
                        found = Engine::Ref<Engine::Component>(component);
                    }
                }
            });
            if (found) {
                break;
            }
        }
    }
    return found;
}

void EngineClassesExtensions::Reset(Engine::Transform& transform, float z) {
    transform.SetLocalPosition({0, 0, z});
    transform.SetLocalScale(Engine::Vector3::One());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
}

void EngineClassesExtensions::RotateAround(Engine::Transform& transform,
                                           const Engine::Vector3& pivot,
                                           const Engine::Quaternion& rotation) {
    // The offset from the pivot is turned and added back: with pivot (1, 0, 0), position (2, 0, 0)
    // and 90 degrees about z, the offset (1, 0, 0) becomes (0, 1, 0) and the position (1, 1, 0).
    transform.SetPosition(pivot + rotation * (transform.Position() - pivot));
    // Multiplying on the left turns about the world axes; on the right it would turn about the
    // object's own.
    transform.SetRotation(rotation * transform.Rotation());
}

void EngineClassesExtensions::SetLayerRecursively(Engine::SceneObject* object, int newLayer) {
    DoRecursively(object, [newLayer](Engine::SceneObject& each) { each.SetLayer(newLayer); });
}

void EngineClassesExtensions::SetSortingLayerRecursively(Engine::SceneObject* object, int newLayer,
                                                         std::optional<int> newOrder) {
    // Capturing by reference is fine here because the walk ends before this method returns.
    // Without newOrder the objects keep their own orders.
    DoRecursively(object, [&](Engine::SceneObject& each) {
        if (auto renderer = each.GetComponent<Engine::Renderer>()) {
            renderer->SetSortingLayerId(newLayer);
            if (newOrder) {
                renderer->SetSortingOrder(*newOrder);
            }
        }
        if (auto canvas = each.GetComponent<Engine::UI::Canvas>()) {
            canvas->SetSortingLayerId(newLayer);
            if (newOrder) {
                canvas->SetSortingOrder(*newOrder);
            }
        }
    });
}

void EngineClassesExtensions::SetActiveStateRecursively(Engine::SceneObject* object,
                                                        bool isActive) {
    // Sets the flag of each object in the tree, so activating also turns on children that had been
    // switched off individually.
    DoRecursively(object, [isActive](Engine::SceneObject& each) { each.SetActive(isActive); });
}

void EngineClassesExtensions::DoRecursively(Engine::SceneObject* object,
                                            const SceneObjectAction& action) {
    // An empty action would throw when called, so it is ruled out before the walk starts.
    if (object == nullptr || !action) {
        return;
    }
    action(*object);
    Engine::Transform& transform = object->Transform();
    // The count is read again on each pass and after the action, so children that the action adds
    // to this object are walked too.
    for (int index = 0; index < transform.ChildCount(); ++index) {
        DoRecursively(transform.GetChild(index).SceneObject().Get(), action);
    }
}

Engine::Ref<Engine::SceneObject>
EngineClassesExtensions::InstantiatePrefab(const std::string& path, Engine::Transform* parent) {
    return Engine::Prefab::Load(path)->Instantiate(parent);
}

Engine::Ref<Engine::SceneObject>
EngineClassesExtensions::Instantiate(const Engine::SceneObject& original,
                                     Engine::Transform* parent) {
    // Only one object is captured, so the front of the result is its copy.
    return Engine::SceneFile::Capture(original)->Instantiate(original.Scene(), parent).front();
}

Engine::Ref<Engine::SceneObject> EngineClassesExtensions::Duplicate(Engine::SceneObject* source) {
    if (source == nullptr) {
        throw Runtime::ArgumentNullException("source");
    }
    Engine::Transform& original = source->Transform();
    Engine::Ref<Engine::SceneObject> copy = Instantiate(*source, original.Parent());
    // The copy arrives as the last sibling and has to be moved afterwards: with the source at
    // index 1 of 4, it goes from index 4 to 2.
    copy->Transform().SetSiblingIndex(original.GetSiblingIndex() + 1);
    return copy;
}

Engine::Ref<Engine::Component>
EngineClassesExtensions::InstantiateComponent(const Engine::Component& original,
                                              Engine::Transform* parent) {
    // The whole object is copied with its children, not just the component.
    return CounterpartIn(*Instantiate(*original.SceneObject(), parent), original);
}

Engine::Ref<Engine::Component>
EngineClassesExtensions::DuplicateComponent(const Engine::Component& source) {
    return CounterpartIn(*Duplicate(source.SceneObject().Get()), source);
}

bool EngineClassesExtensions::IsTemplate(const Engine::SceneObject& object) {
    return object.Scene().RootCount() == 0;
}

Engine::RoutineHandle EngineClassesExtensions::Delayed(Engine::Behaviour& target,
                                                       std::function<void()> action, float delay) {
    // Tested before the delay, so the immediate call below never meets an empty action.
    if (!action) {
        return {};
    }
    if (delay <= 0) {
        action();
        return {};
    }
    return target.StartRoutine(RunAfterSeconds(std::move(action), delay));
}

Engine::RoutineHandle EngineClassesExtensions::DelayedFrames(Engine::Behaviour& target,
                                                             std::function<void()> action,
                                                             int frames) {
    if (!action) {
        return {};
    }
    if (frames <= 0) {
        action();
        return {};
    }
    return target.StartRoutine(RunAfterFrames(std::move(action), frames));
}

bool EngineClassesExtensions::TryKillRoutine(Engine::Behaviour* target,
                                             Engine::RoutineHandle& routine) {
    // The null test comes before IsDestroyed, which needs a target to be called on.
    if (routine == Engine::RoutineHandle() || target == nullptr || target->IsDestroyed()) {
        return false;
    }
    target->StopRoutine(routine);
    // Cleared after the stop, which needs the handle; a second call then returns false. True means
    // that a handle was given up, not that the routine was still waiting.
    routine = {};
    return true;
}

void EngineClassesExtensions::IterateChildren(Engine::SceneObject& parent,
                                              const SceneObjectAction& action, bool recursive) {
    // Unlike in DoRecursively, children added by the action at the end are not visited, and the
    // parent itself is not passed to the action. The action must not remove children, since the
    // indexes run up to this first count.
    const int count = parent.Transform().ChildCount();
    for (int index = 0; index < count; ++index) {
        Engine::SceneObject& child = *parent.Transform().GetChild(index).SceneObject();
        if (action) {
            action(child);
        }
        if (recursive) {
            IterateChildren(child, action, true);
        }
    }
}

}  // namespace Tarn::Extensions
