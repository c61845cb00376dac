#pragma once

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game {

class TransformEx {
public:
    TransformEx() = delete;

    // Destroys every direct child at the end of the frame (until then they are still there) and
    // returns the transform, so calls chain.
    static Engine::Transform& Clear(Engine::Transform& transform) {
        for (int index = 0; index < transform.ChildCount(); ++index) {
            Engine::Object::Destroy(transform.GetChild(index).SceneObject().Get());
        }
        return transform;
    }
};

}  // namespace Game
