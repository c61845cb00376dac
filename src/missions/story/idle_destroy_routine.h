#pragma once

// The routine that removes replaced mission objects: it waits while the camera shows a focus or
// island actions are queued (one of them may still be about the old mission), then destroys the
// queued objects one per frame, oldest first. It runs on the queue's owner, so it never outlives
// the queue.

#include <deque>

#include "missions/story/mission_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"

namespace Game {

template <class T>
Engine::Routine DestroyWhenIdle(std::deque<Engine::Ref<T>>& queue) {
    MissionServices& services = MissionServices::Current();
    while (services.IsCameraFocusActive() || services.HasGameSessionActions()) {
        co_yield nullptr;
    }
    while (!queue.empty()) {
        Engine::Ref<T> object = std::move(queue.front());
        queue.pop_front();
        if (object) {
            Engine::Object::Destroy(object->SceneObject().Get());
        }
        co_yield nullptr;
    }
}

}  // namespace Game
