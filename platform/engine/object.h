#pragma once

// The base of every engine object: scene objects and their components.
//
// Engine objects are always owned by shared pointers (the engine's own factories create them) and
// reached through `Ref<T>` handles. `Destroy` takes effect at the end of the frame; from then on
// the object reads as destroyed, while its memory stays valid for as long as a handle holds it.

#include <memory>
#include <string>

#include "platform/engine/hide_flags.h"

namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    // Out of line, so that the vtable and type information compile once (object.cc).
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among the objects of the process.
    int InstanceId() const { return _instanceId; }

    const std::string& Name() const { return _name; }

    void SetName(std::string name) { _name = std::move(name); }

    Engine::HideFlags HideFlags() const { return _hideFlags; }

    void SetHideFlags(Engine::HideFlags flags) { _hideFlags = flags; }

    // Set at the end of the frame in which Destroy was called, after the destroy callbacks.
    bool IsDestroyed() const { return _destroyed; }

    // Destroys the object at the end of the current frame: a scene object with its components
    // and children, a component alone. A missing, destroyed or already queued object is ignored.
    static void Destroy(Object* object);

    static void Destroy(const std::shared_ptr<Object>& object) { Destroy(object.get()); }

    // Keeps a root scene object (or the root object of a component) across scene loads: it moves
    // to the engine's own "DontDestroyOnLoad" scene. A child object is refused with a warning.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();

    void MarkDestroyed() { _destroyed = true; }

private:
    friend class SceneLoop;

    // Runs the destroy callbacks and marks the object (and what it owns) destroyed.
    virtual void Teardown() = 0;

    int _instanceId;
    std::string _name;
    Engine::HideFlags _hideFlags = Engine::HideFlags::None;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

}  // namespace Engine
