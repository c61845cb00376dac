#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/flags.h"

namespace Halden {

// Where the host's scene object puts a child.
enum class SceneObjectOptions : std::int32_t {
    None = 0,
    // Under the always-alive root instead of the host's own object.
    AlwaysAlive = 1,
};
RUNTIME_FLAG_ENUM(SceneObjectOptions)

// The host's presence in the scene graph: a persistent object that survives every scene change,
// on which services run routines and under which they hang the objects they create.
class IAppHostSceneObject {
public:
    virtual ~IAppHostSceneObject() = default;

    // Starts a routine on the host's object; its first step runs before this returns.
    virtual Engine::RoutineHandle StartRoutine(Engine::Routine routine) = 0;
    virtual void StopRoutine(const Engine::RoutineHandle& routine) = 0;

    // Re-parents `sceneObject` under the host (under the always-alive root with AlwaysAlive),
    // keeping its local placement. A missing or destroyed object is ignored.
    virtual void AddChild(const Engine::Ref<Engine::SceneObject>& sceneObject,
                          SceneObjectOptions options) = 0;
};

}  // namespace Halden
