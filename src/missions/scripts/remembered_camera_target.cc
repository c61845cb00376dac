/*
 * Keeps a camera target as a raw pointer beside a component reference, which tells whether the
 * pointer may still be handed back.
 */
#include "missions/scripts/remembered_camera_target.h"

#include "world/view/gameplay_camera.h"

namespace Game {

void RememberedCameraTarget::Remember(const GameplayCamera* camera) {
    _target = camera != nullptr ? camera->Target() : nullptr;
    _object = Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(_target));
}

ICameraTarget* RememberedCameraTarget::Take() {
    ICameraTarget* target = _object ? _target : nullptr;
    _target = nullptr;
    _object = nullptr;
    return target;
}

}  // namespace Game
