#pragma once

// A handle to a scene. Copies compare equal when they name the same scene; a handle of a scene
// that was unloaded reads as not loaded, with no name and no roots.

#include <string>
#include <vector>

#include "platform/engine/ref.h"

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene() = default;

    // The scene is loaded now (the engine's own scene for kept objects counts as loaded).
    bool IsLoaded() const;

    std::string Name() const;

    int RootCount() const;
    std::vector<Ref<SceneObject>> GetRootSceneObjects() const;

    int Handle() const { return _handle; }

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    friend class SceneObject;

    explicit Scene(int handle) : _handle(handle) {}

    int _handle = 0;
};

}  // namespace Engine
