#pragma once

// What the game camera followed before a cut scene took it, so the scene can hand the camera
// back at its end. Only a target that is a scene component is remembered, and it is handed back
// only while its component lives.
//
//     _origin.Remember(camera.Get());
//     ...
//     if (ICameraTarget* origin = _origin.Take(); camera && origin != nullptr) {
//         co_yield camera->ChangeTargetRoutine(origin);
//     }

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "world/camera_target.h"

namespace Game {

class GameplayCamera;

class RememberedCameraTarget {
public:
    // The camera's current target; nothing without a camera.
    void Remember(const GameplayCamera* camera);

    // The remembered target while its component lives, else none; forgets it either way.
    ICameraTarget* Take();

private:
    ICameraTarget* _target = nullptr;
    Engine::Ref<Engine::Component> _object;
};

}  // namespace Game
